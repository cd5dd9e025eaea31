#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screens/package/PackageDetailViewModel.h"
#include "screens/shared/DemoInventory.h"
#include "screens/shared/PackageTarget.h"
#include "support/Printers.h"

using namespace Qt::StringLiterals;

namespace quillmere {
namespace {

using testing::IsEmpty;
using Kind = HomebrewPackageSummary::Kind;

const QDateTime now(QDate(2026, 11, 20), QTime(12, 0), Qt::UTC);

SharedText text(const QString& from) {
  return SharedText(QStringView(from));
}

PackageDetailViewModel::Inputs formula() {
  PackageDetailViewModel::Inputs inputs;
  inputs.package.id = text(u"formula:wget"_s);
  inputs.package.name = text(u"wget"_s);
  inputs.reverseDependencyUnavailableText = u"Nobody knows."_s;
  inputs.sourceScreen = u"Browse"_s;
  return inputs;
}

PackageDetailViewModel::Inputs cask() {
  PackageDetailViewModel::Inputs inputs = formula();
  inputs.package.kind = Kind::cask;
  inputs.package.id = text(u"cask:firefox"_s);
  inputs.package.name = text(u"Mozilla Firefox"_s);
  return inputs;
}

/// What one button of a package asks for.
struct Button {
  QString title;
  QString symbolName;
  QString commandText;
};

struct Asked {
  QString commandText;
  QString sourceScreen;
};

class PackageDetail : public testing::Test {
 protected:
  std::unique_ptr<PackageDetailViewModel> detail(PackageDetailViewModel::Inputs inputs) {
    return std::make_unique<PackageDetailViewModel>(
        std::move(inputs),
        [this](const BrewCommand& command, const QString& sourceScreen) {
          asked_ = {.commandText = command.commandText, .sourceScreen = sourceScreen};
        },
        [] { return now; },
        [this](const QUrl& url) {
          opened_.push_back(url);
          return browserAnswers_;
        });
  }

  static QVariant value(PackageDetailViewModel& detail, int row,
                        PackageCommandListModel::Role role) {
    return detail.commands()->data(detail.commands()->index(row), role);
  }

  void expectButtons(PackageDetailViewModel& detail, const std::vector<Button>& buttons) {
    using Model = PackageCommandListModel;
    ASSERT_EQ(detail.commands()->rowCount(), static_cast<int>(buttons.size()));
    for (int row = 0; row < detail.commands()->rowCount(); ++row) {
      const Button& button = buttons[static_cast<std::size_t>(row)];
      EXPECT_EQ(value(detail, row, Model::TitleRole).toString(), button.title);
      EXPECT_EQ(value(detail, row, Model::SymbolNameRole).toString(), button.symbolName);
      EXPECT_EQ(value(detail, row, Model::AccessibleLabelRole).toString(),
                u"Preview "_s + button.title + u" command"_s);
      EXPECT_EQ(value(detail, row, Model::HintRole).toString(),
                u"Opens a command preview for "_s + button.commandText +
                    u". Quillmere Direct can run approved commands when policy allows."_s);
      detail.previewCommand(row);
      EXPECT_EQ(asked_.commandText, button.commandText);
      EXPECT_EQ(asked_.sourceScreen, u"Browse"_s);
    }
  }

  Asked asked_;
  std::vector<QUrl> opened_;
  bool browserAnswers_ = true;
};

TEST_F(PackageDetail, OffersSixCommandsForAFormula) {
  expectButtons(*detail(formula()),
                {{u"Info"_s, u"info.circle"_s, u"brew info wget"_s},
                 {u"Install"_s, u"square.and.arrow.down"_s, u"brew install wget"_s},
                 {u"Upgrade"_s, u"arrow.up.circle"_s, u"brew upgrade wget"_s},
                 {u"Uninstall"_s, u"trash"_s, u"brew uninstall wget"_s},
                 {u"Deps"_s, u"point.3.connected.trianglepath.dotted"_s, u"brew deps wget"_s},
                 {u"Uses"_s, u"arrow.triangle.branch"_s, u"brew uses wget"_s}});
}

TEST_F(PackageDetail, OffersFourCommandsForTheTokenOfACask) {
  expectButtons(*detail(cask()),
                {{u"Info"_s, u"info.circle"_s, u"brew info --cask firefox"_s},
                 {u"Install"_s, u"square.and.arrow.down"_s, u"brew install --cask firefox"_s},
                 {u"Upgrade"_s, u"arrow.up.circle"_s, u"brew upgrade --cask firefox"_s},
                 {u"Uninstall"_s, u"trash"_s, u"brew uninstall --cask firefox"_s}});
}

TEST_F(PackageDetail, MarksOnlyTheUninstallAsDestructive) {
  const auto wget = detail(formula());
  for (int row = 0; row < wget->commands()->rowCount(); ++row) {
    const bool isUninstall =
        value(*wget, row, PackageCommandListModel::TitleRole).toString() == u"Uninstall"_s;
    EXPECT_EQ(value(*wget, row, PackageCommandListModel::DestructiveRole).toBool(), isUninstall);
  }
}

TEST_F(PackageDetail, OffersNoCommandForAnIdentifierThatIsRefused) {
  for (const QString& name :
       {u"wget;rm"_s, u"--force"_s, u"-rf"_s, u"-h"_s, u"a b"_s, u"$(x)"_s, u"../../x"_s, u""_s,
        u"wget\nrm"_s, u"'wget'"_s, u"\"wget\""_s, u"wget\u202e"_s, QString(1'000'000, u'w')}) {
    SCOPED_TRACE(name.left(80).toStdString());
    auto inputs = formula();
    inputs.package.id = text(u"formula:"_s + name);
    const auto refused = detail(inputs);
    expectButtons(*refused, {});
    EXPECT_EQ(
        refused->commandsText(),
        u"Command previews are unavailable because this package identifier is not recognized."_s);
    refused->previewCommand(0);
    EXPECT_EQ(asked_.commandText, QString());
  }
}

TEST_F(PackageDetail, SaysWhatThePreviewsAreFor) {
  EXPECT_EQ(detail(formula())->commandsText(),
            u"Preview exact Homebrew commands before copying or running approved actions from the "
            "selected prefix. Mutating actions require confirmation; uninstall remains "
            "preview-only."_s);
}

TEST_F(PackageDetail, KeepsTheRulesOfAListModel) {
  const auto wget = detail(formula());
  const QAbstractItemModelTester tester(wget->commands(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(wget->commands()->command(-1), nullptr);
  EXPECT_EQ(wget->commands()->command(6), nullptr);
}

TEST_F(PackageDetail, SaysWhatIsNotListed) {
  const auto bare = detail(formula());
  for (const QString& value : {bare->latestKnownText(), bare->headVersionText(),
                               bare->homepageText(), bare->licenseText(), bare->tapText()}) {
    EXPECT_EQ(value, u"Not listed"_s);
  }
  EXPECT_EQ(bare->descriptionText(), u"No description is available for this package."_s);
  EXPECT_EQ(bare->versionText(), QString());
  EXPECT_EQ(bare->detailText(), u"No dependencies are listed in the available metadata."_s);
  EXPECT_EQ(detail(cask())->detailText(),
            u"No cask artifacts are listed in the available metadata."_s);
}

TEST_F(PackageDetail, ShowsWhatIsListed) {
  auto inputs = formula();
  inputs.package.description = text(u"Retriever"_s);
  inputs.package.version = text(u"1.25.0"_s);
  inputs.package.alternateVersion = text(u"HEAD"_s);
  inputs.package.homepage = UrlText::fromText(text(u"https://example.org/a"_s));
  inputs.package.license = text(u"MIT"_s);
  inputs.package.tap = text(u"homebrew/core"_s);
  inputs.package.detailItems = {text(u"gettext"_s), text(u"openssl@3"_s)};
  const auto wget = detail(inputs);
  EXPECT_EQ(wget->name(), u"wget"_s);
  EXPECT_EQ(wget->kindText(), u"Formula"_s);
  EXPECT_EQ(wget->versionText(), u"1.25.0"_s);
  EXPECT_EQ(wget->descriptionText(), u"Retriever"_s);
  EXPECT_EQ(wget->latestKnownText(), u"1.25.0"_s);
  EXPECT_EQ(wget->headVersionText(), u"HEAD"_s);
  EXPECT_EQ(wget->homepageText(), u"https://example.org/a"_s);
  EXPECT_EQ(wget->licenseText(), u"MIT"_s);
  EXPECT_EQ(wget->tapText(), u"homebrew/core"_s);
  EXPECT_EQ(wget->detailText(), QString());
  EXPECT_EQ(wget->detailItems(), (QStringList{u"gettext"_s, u"openssl@3"_s}));
}

TEST_F(PackageDetail, SpeaksOfDependenciesOrArtifacts) {
  EXPECT_EQ(detail(formula())->detailTitle(), u"Dependencies"_s);
  EXPECT_EQ(detail(formula())->detailSymbolName(), u"doc.text.magnifyingglass"_s);
  EXPECT_EQ(detail(cask())->detailTitle(), u"Artifacts"_s);
  EXPECT_EQ(detail(cask())->detailSymbolName(), u"point.3.connected.trianglepath.dotted"_s);
}

TEST_F(PackageDetail, SaysWhatIsInstalled) {
  auto inputs = formula();
  EXPECT_EQ(detail(inputs)->installedVersionText(), u"Not installed or unknown"_s);
  EXPECT_EQ(detail(inputs)->localSourceText(), u"No local package record"_s);
  inputs.hasInventory = true;
  EXPECT_EQ(detail(inputs)->installedVersionText(), u"Not installed or unknown"_s);
  EXPECT_EQ(detail(inputs)->localSourceText(), u"Not found in local scan"_s);
  inputs.installedPackage = test::installed("formula:wget", {"1.24", "1.25"});
  inputs.installedPackage->detail = text(u"Installed on request"_s);
  EXPECT_EQ(detail(inputs)->installedVersionText(), u"1.24, 1.25"_s);
  EXPECT_EQ(detail(inputs)->localSourceText(), u"Installed on request"_s);
  inputs.installedPackage->installedVersions.clear();
  EXPECT_EQ(detail(inputs)->installedVersionText(), u"1.25"_s);
  inputs.installedPackage->installedVersion.reset();
  EXPECT_EQ(detail(inputs)->installedVersionText(), u"Unknown"_s);
}

TEST_F(PackageDetail, LeadsOnWhereThereIsACatalogToLookIn) {
  auto inputs = formula();
  EXPECT_FALSE(detail(inputs)->canOpenDetailItems());
  inputs.hasCatalog = true;
  EXPECT_TRUE(detail(inputs)->canOpenDetailItems());
  inputs = cask();
  inputs.hasCatalog = true;
  EXPECT_FALSE(detail(inputs)->canOpenDetailItems());
}

TEST_F(PackageDetail, SaysThatAFormulaIsNotInTheCatalog) {
  const auto wget = detail(formula());
  const QSignalSpy changed(wget.get(), &PackageDetailViewModel::formulaProblemChanged);
  wget->reportUnknownFormula(u"own-tool"_s);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(wget->formulaProblem(), u"own-tool is not in the loaded catalog."_s);
}

TEST_F(PackageDetail, TellsNoDependantsFromUnknownOnes) {
  auto inputs = formula();
  EXPECT_EQ(detail(inputs)->reverseDependencyText(), u"Nobody knows."_s);
  EXPECT_THAT(detail(inputs)->reverseDependencyNames(), IsEmpty());
  inputs.reverseDependencyNames.emplace();
  EXPECT_EQ(detail(inputs)->reverseDependencyText(),
            u"No formulae in the loaded catalog list this package as a dependency."_s);
  inputs.reverseDependencyNames->push_back(text(u"gotests"_s));
  EXPECT_EQ(detail(inputs)->reverseDependencyText(),
            u"Formulae in the loaded catalog that list this package as a dependency:"_s);
  EXPECT_EQ(detail(inputs)->reverseDependencyNames(), QStringList{u"gotests"_s});
}

TEST_F(PackageDetail, SaysHowFreshItsDataAre) {
  auto inputs = formula();
  EXPECT_EQ(detail(inputs)->catalogFreshnessText(),
            u"Catalog metadata unavailable. Refresh catalog metadata when ready."_s);
  EXPECT_EQ(detail(inputs)->inventoryFreshnessText(),
            u"Local inventory unavailable. Scan local inventory when ready."_s);
  inputs.catalogLastRefreshDate = now.addDays(-7);
  inputs.localInventoryLastScanDate = now.addDays(-1);
  EXPECT_TRUE(detail(inputs)->catalogFreshnessText().startsWith(u"Catalog metadata stale: "_s));
  EXPECT_TRUE(detail(inputs)->inventoryFreshnessText().startsWith(u"Local inventory stale: "_s));
  inputs.catalogLastRefreshDate = now.addDays(-7).addSecs(3600);
  inputs.localInventoryLastScanDate = now;
  EXPECT_TRUE(detail(inputs)->catalogFreshnessText().startsWith(u"Catalog metadata fresh: "_s));
  EXPECT_TRUE(detail(inputs)->inventoryFreshnessText().startsWith(u"Local inventory fresh: "_s));
}

struct Homepage {
  QString text;
  bool opens;
};

void PrintTo(const Homepage& homepage, std::ostream* out) {
  *out << homepage.text.toStdString();
}

class Homepages : public PackageDetail, public testing::WithParamInterface<Homepage> {};

TEST_P(Homepages, OpenOnlyInABrowser) {
  auto inputs = formula();
  inputs.package.homepage = UrlText::fromText(text(GetParam().text));
  const auto wget = detail(inputs);
  EXPECT_EQ(wget->canOpenHomepage(), GetParam().opens);
  wget->openHomepage();
  EXPECT_EQ(opened_, GetParam().opens ? std::vector{QUrl(GetParam().text)} : std::vector<QUrl>());
}

INSTANTIATE_TEST_SUITE_P(Schemes, Homepages,
                         testing::Values(Homepage{u"https://example.org/"_s, true},
                                         Homepage{u"http://example.org/"_s, true},
                                         Homepage{u"HTTPS://example.org/"_s, true},
                                         Homepage{u"https:///"_s, false},
                                         Homepage{u"https://brew.sh@example.org/"_s, false},
                                         Homepage{u"https://user:word@example.org/"_s, false},
                                         Homepage{u"data:text/html,<b>x</b>"_s, false},
                                         Homepage{u"file:///etc/passwd"_s, false},
                                         Homepage{u"ftp://example.org/"_s, false},
                                         Homepage{u"javascript:alert(1)"_s, false},
                                         Homepage{u"ssh://example.org/"_s, false},
                                         Homepage{u"example.org"_s, false},
                                         Homepage{QString(), false}));

TEST_F(PackageDetail, SaysThatNoBrowserOpened) {
  auto inputs = formula();
  inputs.package.homepage = UrlText::fromText(text(u"https://example.org/"_s));
  const auto wget = detail(inputs);
  const QSignalSpy changed(wget.get(), &PackageDetailViewModel::homepageProblemChanged);
  browserAnswers_ = false;
  wget->openHomepage();
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(wget->homepageProblem(), u"No browser could be opened. Copy the address instead."_s);
  browserAnswers_ = true;
  wget->openHomepage();
  EXPECT_EQ(wget->homepageProblem(), QString());
}

TEST(PackageTarget, TakesTheNameFromTheIdentifier) {
  EXPECT_EQ(packageTarget(Kind::formula, text(u"formula:user/tap/thing"_s)),
            (BrewCommandTarget{BrewCommandTargetKind::formula, u"user/tap/thing"_s}));
  EXPECT_EQ(packageTarget(Kind::cask, text(u"cask:formula:odd"_s)),
            (BrewCommandTarget{BrewCommandTargetKind::cask, u"formula:odd"_s}));
}

TEST_F(PackageDetail, FollowsWhatBecomesKnown) {
  auto inputs = formula();
  const auto page = detail(inputs);
  QSignalSpy changed(page.get(), &PackageDetailViewModel::changed);
  QSignalSpy listsChanged(page.get(), &PackageDetailViewModel::listsChanged);
  page->update(inputs);
  EXPECT_EQ(changed.count(), 0);
  inputs.hasInventory = true;
  inputs.installedPackage = test::installed("formula:wget", {"1.25.0"});
  inputs.rescanWarning = u"A command ran since this scan"_s;
  page->update(inputs);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(listsChanged.count(), 0);
  EXPECT_EQ(page->installedVersionText(), u"1.25.0"_s);
  EXPECT_EQ(page->rescanWarning(), u"A command ran since this scan"_s);
  inputs.reverseDependencyNames = {text(u"curl"_s)};
  page->update(inputs);
  EXPECT_EQ(listsChanged.count(), 1);
  EXPECT_EQ(page->reverseDependencyNames(), QStringList(u"curl"_s));
}

}  // namespace
}  // namespace quillmere
