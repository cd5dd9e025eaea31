#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "persistence/ExecutionOutputSummary.h"
#include "persistence/Secrets.h"

namespace quillmere {
namespace {

using namespace Qt::StringLiterals;

QProcessEnvironment environment(std::initializer_list<std::pair<QString, QString>> variables) {
  QProcessEnvironment result;
  for (const auto& [name, value] : variables) {
    result.insert(name, value);
  }
  return result;
}

TEST(Secrets, AreWhatTheEnvironmentCallsSecret) {
  const Secrets secrets(environment({{u"HOMEBREW_GITHUB_API_TOKEN"_s, u"abcdef123"_s},
                                     {u"AWS_SECRET_ACCESS_KEY"_s, u"abcdef"_s},
                                     {u"my_password"_s, u"hunter2"_s},
                                     {u"EDITOR"_s, u"visual"_s},
                                     {u"USES_TOKEN"_s, u"yes"_s}}));
  EXPECT_EQ(secrets.redacted(u"abcdef123 hunter2 abcdef yes visual"_s),
            u"••• ••• ••• yes visual"_s);
}

struct Row {
  QString name;
  QString text;
  QString hidden;
};

class SecretsByTheirLooks : public testing::TestWithParam<Row> {};

TEST_P(SecretsByTheirLooks, AreHidden) {
  EXPECT_EQ(Secrets(QProcessEnvironment()).redacted(GetParam().text), GetParam().hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SecretsByTheirLooks,
    testing::Values(Row{u"Password"_s, u"fatal: https://me:pw@git.example/x.git/ not found"_s,
                        u"fatal: https://•••@git.example/x.git/ not found"_s},
                    Row{u"TokenAsName"_s, u"https://x0token@git.example"_s,
                        u"https://•••@git.example"_s},
                    Row{u"Token"_s, u"got ghp_abcDEF1234567."_s, u"got •••."_s},
                    Row{u"FineToken"_s, u"github_pat_11ABCDEF_def"_s, u"•••"_s},
                    Row{u"NoName"_s, u"https://brew.sh/@ and a@b.example"_s,
                        u"https://brew.sh/@ and a@b.example"_s},
                    Row{u"Formula"_s, u"python@3.12 ghc_x ghp_x"_s, u"python@3.12 ghc_x ghp_x"_s}),
    [](const auto& row) { return row.param.name.toStdString(); });

TEST(Secrets, StayOutOfASummaryWhereverTheyStand) {
  const Secrets secrets(environment({{u"TOKEN"_s, QString(300, u's')}}));
  for (const int before : {0, 199, 200, 300, 498, 499, 500, 1700, 1999}) {
    const QByteArray output = QByteArray("ä").repeated(before) + QByteArray(300, 's') + "end";
    const auto summary = executionOutputSummary(output, "", secrets);
    ASSERT_TRUE(summary);
    EXPECT_FALSE(summary->contains(u's')) << before;
  }
}

class SecretsInTheHistory : public test::StoreFixture {};

TEST_F(SecretsInTheHistory, AreNoneAndNoneOnTheDisk) {
  qputenv("HOMEBREW_GITHUB_API_TOKEN", "very-secret-token");
  DirectCommandResult result;
  result.standardOutput = "Using very-secret-token\n";
  result.standardError = "Cloning https://me:password@git.example/tap";
  const auto store = start();
  store->recordExecution(result, std::nullopt);
  qunsetenv("HOMEBREW_GITHUB_API_TOKEN");
  EXPECT_EQ(store->commandHistory().first().executionOutputSummary,
            u"Using •••\n\nCloning https://•••@git.example/tap"_s);
  EXPECT_FALSE(stored(u"commandHistory"_s).toByteArray().contains("secret"));
}

}  // namespace
}  // namespace quillmere
