#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <gtest/gtest.h>
#include <limits>

#include "persistence/CommandHistory.h"

namespace quillmere {
namespace {

using namespace Qt::StringLiterals;

QDateTime utc(const QString& text) {
  return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

CommandHistoryRecord copyOf(const QString& command) {
  CommandHistoryRecord record;
  record.id = QUuid::createUuid();
  record.command = command;
  record.copiedAt = utc(u"2026-11-20T20:42:00.125Z"_s);
  record.operationType = u"info"_s;
  return record;
}

CommandHistoryRecord fullRecord() {
  return {
      .id = QUuid::fromString(u"0a1b2c3d-4e5f-6789-abcd-ef0123456789"_s),
      .command = u"brew upgrade wget"_s,
      .copiedAt = utc(u"2026-11-20T20:42:07.250Z"_s),
      .operationType = u"upgrade"_s,
      .packageTarget = u"wget"_s,
      .sourceScreen = u"Updates"_s,
      .copied = false,
      .executed = true,
      .executionStartedAt = utc(u"2026-11-20T20:42:00.001Z"_s),
      .executionEndedAt = utc(u"2026-11-20T20:42:07.250Z"_s),
      .executionExitCode = -1,
      .executionCancelled = true,
      .executionOutputSummary = u"==> \"Upgrading\"\n\\ ✔︎ 🍺\0"_s,
      .executionOutcome = u"Upgraded \"x\" 1 to 2"_s,
  };
}

QJsonObject onlyObjectOf(const QByteArray& json) {
  const QJsonArray array = QJsonDocument::fromJson(json).array();
  EXPECT_EQ(array.size(), 1);
  return array.first().toObject();
}

/// The least that a record can be, as a person would write it, with `changes` over it; a change to
/// undefined takes the key away.
QByteArray handWritten(std::initializer_list<std::pair<QString, QJsonValue>> changes = {}) {
  QJsonObject object = {{u"id"_s, u"0A1B2C3D-4E5F-6789-ABCD-EF0123456789"_s},
                        {u"command"_s, u"brew info wget"_s},
                        {u"copiedAt"_s, 800'000'000},
                        {u"operationType"_s, u"info"_s}};
  for (const auto& [key, value] : changes) {
    object.insert(key, value);
  }
  return QJsonDocument(QJsonArray{object}).toJson();
}

TEST(CommandHistoryCoding, WritesEveryFieldUnderItsName) {
  const QJsonObject object = onlyObjectOf(encodeCommandHistory({fullRecord()}));
  const QJsonObject expected = {
      {u"id"_s, u"0A1B2C3D-4E5F-6789-ABCD-EF0123456789"_s},
      {u"command"_s, u"brew upgrade wget"_s},
      {u"copiedAt"_s, 816'900'127.25},
      {u"operationType"_s, u"upgrade"_s},
      {u"packageTarget"_s, u"wget"_s},
      {u"sourceScreen"_s, u"Updates"_s},
      {u"copied"_s, false},
      {u"executed"_s, true},
      {u"executionStartedAt"_s, 816'900'120.001},
      {u"executionEndedAt"_s, 816'900'127.25},
      {u"executionExitCode"_s, -1},
      {u"executionCancelled"_s, true},
      {u"executionOutputSummary"_s, u"==> \"Upgrading\"\n\\ ✔︎ 🍺\0"_s},
      {u"executionOutcome"_s, u"Upgraded \"x\" 1 to 2"_s},
  };
  EXPECT_EQ(object, expected) << QJsonDocument(object).toJson().toStdString();
}

TEST(CommandHistoryCoding, LeavesAbsentFieldsOutButAlwaysWritesTheFlags) {
  const QJsonObject object = onlyObjectOf(encodeCommandHistory({copyOf(u"brew info wget"_s)}));
  EXPECT_EQ(object.keys(), QStringList({u"command"_s, u"copied"_s, u"copiedAt"_s, u"executed"_s,
                                        u"id"_s, u"operationType"_s}));
  EXPECT_EQ(object[u"copied"_s], QJsonValue(true));
  EXPECT_EQ(object[u"executed"_s], QJsonValue(false));
}

TEST(CommandHistoryCoding, WritesAnEmptyHistoryAsAnEmptyArray) {
  EXPECT_EQ(encodeCommandHistory({}), "[]");
  EXPECT_EQ(decodeCommandHistory("[]"), CommandHistory());
}

TEST(CommandHistoryCoding, ReadsBackWhatItWrote) {
  const CommandHistory history = {fullRecord(), copyOf(u"brew update"_s), fullRecord()};
  EXPECT_EQ(decodeCommandHistory(encodeCommandHistory(history)), history);
}

TEST(CommandHistoryCoding, KeepsTextsThatNeedEscaping) {
  QString everything;
  for (char16_t c = 0; c < 0x300; ++c) {
    everything += QChar(c);
  }
  everything += u"\u2028\u2029\ufeff\uffff🍺"_s;
  everything += QChar(0xdc00);
  everything += QChar(0xd800);
  const CommandHistory history = {copyOf(everything), copyOf(u""_s)};
  EXPECT_EQ(decodeCommandHistory(encodeCommandHistory(history)), history);
}

TEST(CommandHistoryCoding, KeepsDatesToTheMillisecond) {
  CommandHistory history;
  for (const QString& date :
       {u"2001-01-01T00:00:00.000Z"_s, u"2001-01-01T00:00:00.001Z"_s, u"2000-12-31T23:59:59.999Z"_s,
        u"2000-12-31T23:59:58.950Z"_s, u"1970-01-01T00:00:00.007Z"_s, u"1969-12-31T23:59:59.999Z"_s,
        u"2026-11-20T20:42:07.080Z"_s, u"2038-01-19T03:14:08.100Z"_s, u"0001-01-01T00:00:00.000Z"_s,
        u"9999-12-31T23:59:59.999Z"_s}) {
    history += copyOf(date);
    history.last().copiedAt = utc(date);
    ASSERT_TRUE(history.last().copiedAt.isValid());
  }
  for (qint64 msecs = 816'900'127'000; msecs < 816'900'128'000; ++msecs) {
    history += copyOf(u"brew update"_s);
    history.last().copiedAt = QDateTime::fromMSecsSinceEpoch(978'307'200'000 + msecs, Qt::UTC);
  }
  EXPECT_EQ(decodeCommandHistory(encodeCommandHistory(history)), history);
}

TEST(CommandHistoryCoding, WritesADateOfAnyTimeZoneAsTheSameInstant) {
  CommandHistoryRecord record = copyOf(u"brew update"_s);
  record.copiedAt = record.copiedAt.toOffsetFromUtc(3 * 3600);
  EXPECT_EQ(onlyObjectOf(encodeCommandHistory({record}))[u"copiedAt"_s],
            QJsonValue(816'900'120.125));
}

TEST(CommandHistoryCoding, TakesARecordWithoutFlagsForACopy) {
  const auto history = decodeCommandHistory(handWritten());
  ASSERT_TRUE(history && history->size() == 1);
  CommandHistoryRecord expected;
  expected.id = QUuid::fromString(u"0a1b2c3d-4e5f-6789-abcd-ef0123456789"_s);
  expected.command = u"brew info wget"_s;
  expected.copiedAt = QDateTime::fromMSecsSinceEpoch(1'778'307'200'000, Qt::UTC);
  expected.operationType = u"info"_s;
  expected.copied = true;
  expected.executed = false;
  EXPECT_EQ(history->first(), expected);
}

const QStringList optionalKeys = {
    u"packageTarget"_s,     u"sourceScreen"_s,       u"copied"_s,
    u"executed"_s,          u"executionStartedAt"_s, u"executionEndedAt"_s,
    u"executionExitCode"_s, u"executionCancelled"_s, u"executionOutputSummary"_s,
    u"executionOutcome"_s};

TEST(CommandHistoryCoding, TakesNullForAMissingValue) {
  for (const QString& key : optionalKeys) {
    EXPECT_EQ(decodeCommandHistory(handWritten({{key, QJsonValue::Null}})),
              decodeCommandHistory(handWritten()))
        << key.toStdString();
  }
}

TEST(CommandHistoryCoding, PassesOverKeysThatItDoesNotKnow) {
  EXPECT_EQ(decodeCommandHistory(
                handWritten({{u"note"_s, u"x"_s}, {u"nested"_s, QJsonArray{1, QJsonObject()}}})),
            decodeCommandHistory(handWritten()));
}

TEST(CommandHistoryCoding, ReadsARecordWhateverStandsUnderTheKeyOfAnOutcome) {
  // The key is younger than the format: a history that could be read before stays readable.
  EXPECT_EQ(decodeCommandHistory(handWritten({{u"executionOutcome"_s, 5}})),
            decodeCommandHistory(handWritten()));
}

TEST(CommandHistoryCoding, ReadsIdentifiersOfEitherCase) {
  EXPECT_EQ(
      decodeCommandHistory(handWritten({{u"id"_s, u"0a1b2c3d-4e5f-6789-abcd-ef0123456789"_s}})),
      decodeCommandHistory(handWritten()));
}

TEST(CommandHistoryCoding, KeepsOperationsThatItDoesNotKnow) {
  const auto history = decodeCommandHistory(handWritten({{u"operationType"_s, u"bundle"_s}}));
  ASSERT_TRUE(history.has_value());
  EXPECT_EQ(history->first().operationType, u"bundle"_s);
}

TEST(CommandHistoryCoding, KeepsRecordsOfTheSameIdentifier) {
  const CommandHistoryRecord record = fullRecord();
  EXPECT_EQ(decodeCommandHistory(encodeCommandHistory({record, record})),
            CommandHistory({record, record}));
}

TEST(CommandHistoryCoding, ReadsNoneOfAHistoryInWhichARequiredValueIsMissing) {
  for (const QString& key : {u"id"_s, u"command"_s, u"copiedAt"_s, u"operationType"_s}) {
    for (const QJsonValue& value : {QJsonValue(QJsonValue::Undefined), QJsonValue()}) {
      QByteArray json = handWritten({{key, value}});
      EXPECT_EQ(decodeCommandHistory(json), std::nullopt) << json.toStdString();
      json.replace(0, 1, encodeCommandHistory({fullRecord()}).chopped(1) + ',');
      EXPECT_EQ(decodeCommandHistory(json), std::nullopt) << json.toStdString();
    }
  }
}

TEST(CommandHistoryCoding, ReadsNoneOfAHistoryInWhichAValueHasTheWrongType) {
  using Change = std::pair<QString, QJsonValue>;
  const QJsonValue text = u"1"_s;
  for (const Change& change : {
           Change{u"id"_s, u"not an identifier"_s},
           Change{u"id"_s, u"{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}"_s},
           Change{u"id"_s, 1},
           Change{u"command"_s, 1},
           Change{u"copiedAt"_s, u"2026-11-20T20:42:00Z"_s},
           Change{u"copiedAt"_s, true},
           Change{u"copiedAt"_s, 1e300},
           Change{u"copiedAt"_s, -1e300},
           Change{u"copiedAt"_s, 1e12},
           Change{u"operationType"_s, false},
           Change{u"packageTarget"_s, 1},
           Change{u"sourceScreen"_s, QJsonArray()},
           Change{u"copied"_s, 1},
           Change{u"copied"_s, text},
           Change{u"executed"_s, 0},
           Change{u"executionStartedAt"_s, text},
           Change{u"executionEndedAt"_s, QJsonObject()},
           Change{u"executionExitCode"_s, text},
           Change{u"executionExitCode"_s, 1.5},
           Change{u"executionExitCode"_s, 2'147'483'648.0},
           Change{u"executionExitCode"_s, -2'147'483'649.0},
           Change{u"executionCancelled"_s, 1},
           Change{u"executionOutputSummary"_s, false},
       }) {
    const QByteArray json = handWritten({change});
    EXPECT_EQ(decodeCommandHistory(json), std::nullopt) << json.toStdString();
  }
}

TEST(CommandHistoryCoding, ReadsExitCodesOfThirtyTwoBits) {
  for (const std::int32_t code : {std::numeric_limits<std::int32_t>::min(), -1, 0, 255,
                                  std::numeric_limits<std::int32_t>::max()}) {
    const auto history = decodeCommandHistory(handWritten({{u"executionExitCode"_s, code}}));
    ASSERT_TRUE(history.has_value());
    EXPECT_EQ(history->first().executionExitCode, code);
    EXPECT_EQ(decodeCommandHistory(encodeCommandHistory(*history)), history);
  }
}

TEST(CommandHistoryCoding, ReadsNoneOfWhatIsNoHistory) {
  for (const QByteArray& bytes :
       {QByteArray(), QByteArray(" "), QByteArray("{}"), QByteArray("null"), QByteArray("1"),
        QByteArray("[1]"), QByteArray("[null]"), QByteArray("[[]]"), QByteArray("[{}]"),
        QByteArray("[\"\"]"), QByteArray("["), QByteArray("[]x"), QByteArray("\xff\xfe[]"),
        QByteArray("\0[]", 3), QByteArray(1'000'000, '['), QByteArray("{\"a\":").repeated(100'000),
        handWritten().chopped(4)}) {
    EXPECT_EQ(decodeCommandHistory(bytes), std::nullopt) << bytes.left(40).toStdString();
  }
}

DirectCommandResult finishedRun() {
  return {
      .command = {.id = QUuid::createUuid(),
                  .commandText = u"brew uses wget"_s,
                  .operation = BrewCommandOperation::reverseDependencies,
                  .target = {BrewCommandTargetKind::formula, u"wget"_s},
                  .riskLevel = BrewCommandRiskLevel::informational,
                  .explanation = {},
                  .possibleEffects = {}},
      .brewExecutableURL = QUrl::fromLocalFile(u"/opt/homebrew/bin/brew"_s),
      .arguments = {u"uses"_s, u"wget"_s},
      .standardOutput = "ok",
      .standardError = "warn",
      .exitCode = 3,
      .startedAt = utc(u"2026-11-20T20:42:00.001Z"_s),
      .endedAt = utc(u"2026-11-20T20:42:07.250Z"_s),
      .wasCancelled = true,
  };
}

TEST(ExecutionRecord, HoldsWhatBecameOfTheRun) {
  const DirectCommandResult result = finishedRun();
  const CommandHistoryRecord record = makeExecutionRecord(result, u"Package Detail"_s);
  EXPECT_FALSE(record.id.isNull());
  EXPECT_NE(record.id, result.command.id);
  EXPECT_EQ(record.command, u"brew uses wget"_s);
  EXPECT_EQ(record.copiedAt, result.endedAt);
  EXPECT_EQ(record.operationType, u"reverseDependencies"_s);
  EXPECT_EQ(record.packageTarget, u"wget"_s);
  EXPECT_EQ(record.sourceScreen, u"Package Detail"_s);
  EXPECT_FALSE(record.copied);
  EXPECT_TRUE(record.executed);
  EXPECT_EQ(record.executionStartedAt, result.startedAt);
  EXPECT_EQ(record.executionEndedAt, result.endedAt);
  EXPECT_EQ(record.executionExitCode, 3);
  EXPECT_EQ(record.executionCancelled, true);
  EXPECT_EQ(record.executionOutputSummary, u"ok\nwarn"_s);
}

TEST(ExecutionRecord, KeepsTheSentenceThatSaysWhatCameOfTheRun) {
  DirectCommandResult result = finishedRun();
  EXPECT_EQ(makeExecutionRecord(result, std::nullopt).executionOutcome, std::nullopt);
  result.outcome.sentence = u"Installed wget 1.25.0"_s;
  EXPECT_EQ(makeExecutionRecord(result, std::nullopt).executionOutcome, u"Installed wget 1.25.0"_s);
}

TEST(ExecutionRecord, KeepsAnOutcomeShortAndWithoutSecrets) {
  DirectCommandResult result = finishedRun();
  result.outcome.sentence =
      u"Failed: https://anna:hunter2@example.org is gone "_s + QString(1000, u'x');
  const QString outcome =
      makeExecutionRecord(result, std::nullopt).executionOutcome.value_or(u""_s);
  EXPECT_FALSE(outcome.contains(u"hunter2"_s)) << outcome.toStdString();
  EXPECT_EQ(outcome.size(), 303);
}

TEST(ExecutionRecord, LeavesOutWhatTheRunHadNot) {
  DirectCommandResult result = finishedRun();
  result.command.target = {BrewCommandTargetKind::global, std::nullopt};
  result.standardOutput = " \n";
  result.standardError.clear();
  const CommandHistoryRecord record = makeExecutionRecord(result, std::nullopt);
  EXPECT_EQ(record.packageTarget, std::nullopt);
  EXPECT_EQ(record.sourceScreen, std::nullopt);
  EXPECT_EQ(record.executionOutputSummary, std::nullopt);
}

}  // namespace
}  // namespace quillmere
