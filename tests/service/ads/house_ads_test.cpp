// House ads against the loopback dev server with the real transport: the loaders' fetches and error
// codes, the banner on its band, the interstitial's close countdown and the addresses clicks open.
#include <nlohmann/json.hpp>

#include <chrono>
#include <sstream>
#include <thread>
#include <tuple>

#include "platform/render/assets.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "scenes/house_ad_layouts.h"
#include "service/ads/house_ads.h"
#include "service/ads/house_url.h"
#include "service/ads/loader_banner.h"
#include "service/ads/loader_interstitial.h"
#include "service/ads/loader_reward.h"
#include "service/net/build_config.h"
#include "service/net/net_request.h"
#include "service/net/replies.h"
#include "service/ui/layout_banner.h"
#include "service/ui/layout_banner_fon.h"
#include "service/ui/layout_interstitial.h"
#include "tests/platform/net/net_test_util.h"
#include "tests/service/ads/ads_fixture.h"

namespace ads_test {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

const std::string kHouse = NS_TEST_DATA "/devserver/pictures/house";
const std::string kHouseScenario = NS_TEST_DATA "/devserver/house_scenario.json";
// Domains only: no rules, so nothing loads but what a test asks for.
const char* kDomainsOnly = R"({"E":"","G":{"P":"{{base}}/pictures/","RD":"{{base}}/click/"},"Q":[]})";

// What a house loader reported to its unit, in order.
struct RecordingUnit : IOnClientAdUnit {
  // Tests compare the whole list, so a report that comes twice or out of order fails just as a
  // missing one does.
  std::vector<std::string> events;
  void OnLoaded() override { events.push_back("loaded"); }
  void OnFailedToLoad(int32_t code, const std::string& message) override {
    events.push_back("failed " + std::to_string(code) + " " + message);
  }
  void OnShowing() override { events.push_back("showing"); }
  void OnClicked() override { events.push_back("clicked"); }
  void OnClosed() override { events.push_back("closed"); }
  void OnDestroy() override { events.push_back("destroy"); }
  void OnRewarded() override { events.push_back("rewarded"); }
};

// Corners 0 and 2 lie opposite each other, so their midpoint is the box's centre: (0,0) and (4,2)
// give (2,1). The result is in world coordinates, which is what OnTap is given.
eng::Vec2 centre(const eng::BoxCollider2D* box) {
  eng::Vec3 k[4];
  box->worldCorners(k);
  return ((k[0] + k[2]) * 0.5f).xy();
}

class HouseAdsTest : public AdsTest {
 protected:
  // The base set-up comes first, since the lines after it replace its net and clock source. The
  // image and click domains are static and would carry over from an earlier test, so they are
  // reset here and again in TearDown.
  void SetUp() override {
    AdsTest::SetUp();
    SetAdsNet(nullptr);
    AdClock::SetSource({});
    Net::ConnectSeams();
    ConnectHouseAds();
    LoaderAdUnit::ResetUrlDomins();
    UI::LayoutAdUnits::ResetUrlDomins();
    eng::app::setOrientation(3);
    // Records each address instead of opening a browser, and answers true as if it had been
    // opened. The lambda holds the fixture, so TearDown has to remove it.
    eng::app::setUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    tmp = std::make_unique<nettest::TempDir>();
    pictures = tmp->file("pictures");
    fs::create_directories(pictures);
    // The pictures are copied to a temporary directory so that the broken ones made below can sit
    // beside them without touching the test data.
    fs::copy(kHouse, pictures + "/house");
    nettest::writeFile(pictures + "/text.png", "hello, this is not a picture\n");
    // A header that claims 5000 x 5000 pixels, with nothing behind it.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0", 29);
    nettest::writeFile(pictures + "/huge_header.png", huge + std::string(64, '\0'));
    // A real PNG header in front of more bytes than a picture may have.
    auto small = eng::Texture::create(8, 8)->encodePng();
    // The filler alone is as large as the byte limit, so the real picture in front of it takes the
    // file over.
    nettest::writeFile(pictures + "/heavy.png", *small + std::string(Net::BuildConfig::_MAX_PICTURE_BYTES, '\0'));
    // Shapes far from a normal creative, used to test the banner's fitting: 1800 by 40 is 45 times
    // as wide as it is high, and 400 by 100 is four times.
    for (auto [name, w, h] : {std::tuple{"long.png", 1800, 40}, std::tuple{"flat_icon.png", 400, 100}})
      nettest::writeFile(pictures + "/" + name, *eng::Texture::create(w, h)->encodePng());
    // Only the width breaks the rule, by 52 pixels. At a height of 4 the picture is small in bytes
    // and area, so a refusal can come only from the limit on its side.
    auto wide = eng::Texture::create(LoaderAdUnit::kMaxPictureSide + 52, 4);
    nettest::writeFile(pictures + "/wide.png", *wide->encodePng());
    logPath = tmp->file("requests.log");
    // House ads are on by default in this fixture. A test that needs other settings calls
    // configure() before startWith(), which is where the configuration is copied for the service.
    configure([](TarnAds& a) { a.m_isCrossPromotion = true; });
  }

  void TearDown() override {
    AdsTest::TearDown();
    Net::NetRequest::Destroy();
    server.reset();
    eng::app::setUrlOpener(nullptr);
    // These hooks are static and would outlive the fixture, so they are cleared for whatever test
    // runs next.
    Net::TGlobalSetting::mDL_onBannerSizes = nullptr;
    Net::TGlobalSetting::mDL_onInterSizes = nullptr;
    Duvored::UrlDominsLoaders() = nullptr;
    Duvored::UrlDominsLayouts() = nullptr;
    LoaderAdUnit::ResetUrlDomins();
    UI::LayoutAdUnits::ResetUrlDomins();
  }

  // The dev server with this scenario text, then the whole start-up through it.
  void startWith(const std::string& scenario, std::vector<std::string> extra = {}) {
    // The text may contain {{base}}, which stands for the server's own address. The test cannot
    // fill that in itself, as the address is not known until the server has started.
    nettest::writeFile(tmp->file("scenario.json"), scenario);
    std::vector<std::string> args{"--scenario", tmp->file("scenario.json"), "--pictures", pictures, "--log", logPath};
    // Extra options go after the standard ones, for instance --fail with a rule that delays one
    // picture.
    args.insert(args.end(), extra.begin(), extra.end());
    server = std::make_unique<nettest::DevServerProcess>(args);
    ASSERT_TRUE(server->started());
    std::string b = server->base();
    json servers = {{"scenario", b}, {"session", b}, {"event", b}, {"crash", b}, {"events", b + "/NN"}, {"reserve", b}};
    eng::setConfig(*eng::Config::parse(json{{"servers", servers}}.dump()));
    usePlugin();
    auto f = configureAds;
    // Wraps the usual service object and gives its Layouts the house-ad textures before it is
    // handed back, so they are in place when the service starts to use it.
    world->registerTemplate(TarnCenter::kTemplatePath, [f](eng::World& w, eng::Object* parent) {
      eng::Object* root = buildServiceObject(w, parent, f);
      auto* l = root->findChild("Layouts")->get<UI::Layouts>();
      l->mr_bannerInstall = eng::assets().texture("tarn/bannerInstall");
      l->mr_tarnAds = eng::assets().texture("tarn/tarnAds");
      l->mr_interClosed = eng::assets().texture("tarn/interClosed");
      l->mr_interClosedIcon = eng::assets().texture("tarn/interClosedIcon");
      l->mr_interStar = eng::assets().texture("tarn/interStar");
      l->mr_interInstallPortrait = eng::assets().texture("tarn/interInstallPortrait");
      l->mr_rect_180_angle_0_pivol_bottonCenter.Load("tarn/rect_180_angle_0_pivol_bottonCenter");
      return root;
    });
    // The layouts are registered before Create, so that house ads can be built as soon as the
    // start-up reply brings rules for them.
    scenes::registerHouseAdLayouts(*world);
    TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
    ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
    ASSERT_EQ(results.back(), ETarnResult::_INSTA);
  }

  // Frames of 0.1 s with the real clock, until the condition holds.
  // Frames of 0.1 s until cond holds. The server answers in real time, so on a loaded machine the
  // wait goes on past the frame budget until at least 10 real seconds have passed.
  bool pumpUntil(const std::function<bool()>& cond, double frameSeconds = 20) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0;; ++i) {
      if (cond()) return true;
      // Both limits must be used up before the wait ends. The default 20 gives 200 frames, which
      // take about a second, so a condition that never holds costs some 10 real seconds and many
      // more frames than the budget.
      if (i >= int(frameSeconds * 10) && std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) break;
      world->frame(0.1f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return cond();
  }
  // Unlike pumpUntil() this has no real-time minimum: 0.3 gives three frames and about 15 ms.
  void pump(double frameSeconds) {
    for (int i = 0; i < int(frameSeconds * 10); ++i) {
      world->frame(0.1f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Requests the server logged with that path, each as its form fields.
  std::vector<std::map<std::string, std::string>> logged(const std::string& path) const {
    std::vector<std::map<std::string, std::string>> out;
    std::stringstream ss(nettest::readFile(logPath));
    for (std::string line; std::getline(ss, line);) {
      json j = json::parse(line, nullptr, false);
      if (!j.is_object() || j.value("path", "") != path) continue;
      std::map<std::string, std::string> f;
      // The map keeps the last value when a name is repeated. Reading a name that was not sent
      // gives an empty string.
      for (const json& kv : j["fields"]) f[kv[0]] = kv[1];
      out.push_back(std::move(f));
    }
    return out;
  }
  int pictureRequests() const {
    // The quote in front of /pictures/ ties the match to the start of a logged string, so a full
    // address with that path further along is not counted. The count covers the whole log, so
    // tests that share a server compare it before and after.
    int n = 0;
    std::stringstream ss(nettest::readFile(logPath));
    for (std::string line; std::getline(ss, line);) n += line.find("\"/pictures/") != std::string::npos;
    return n;
  }

  std::unique_ptr<nettest::TempDir> tmp;
  std::unique_ptr<nettest::DevServerProcess> server;
  std::string pictures, logPath;
  std::vector<std::string> opened;
};

// All addresses are relative, since the loader and the layouts put the server's domains in front
// of them. The id is worked into the title and click path so that a test can tell which creative
// it sees.
RuleCrossData creative(const std::string& icon, const std::string& screen, const std::string& id = "ad") {
  RuleCrossData d;
  d.m_tarnAdId = id;
  d.m_urlIcon = icon;
  d.m_urlScreen = screen;
  d.m_urlClick = "click/" + id;
  d.m_title = "Title " + id;
  d.m_description = "About " + id;
  return d;
}

// Any letter other than b and r gives an interstitial loader.
std::unique_ptr<LoaderAdUnit> makeLoader(char format, IOnClientAdUnit* unit) {
  if (format == 'b') return std::make_unique<LoaderBanner>(unit);
  if (format == 'r') return std::make_unique<LoaderReward>(unit);
  return std::make_unique<LoaderInterstitial>(unit);
}

TEST_F(HouseAdsTest, EveryPictureThatCannotBeHadIsAFailedLoadWithItsCode) {
  startWith(kDomainsOnly);
  struct Case {
    const char* name;
    char format;  // 'b'anner, 'i'nterstitial, 'r'eward
    const char* icon;
    const char* screen;
    const char* result;
    // Loading stops at the first failure, so this also shows how far it got: 0 when a needed path
    // is empty, 1 when the first picture fails, 2 when the icon came and the screen did not.
    int fetches;
  };
  // The code names the step that failed: 100 for a creative without the paths its format needs,
  // 101 for the icon, 102 for the screen, 103 for a banner's single picture. An empty icon path is
  // an error for an interstitial or a reward, while a banner with a screen path then loads as one
  // picture.
  const Case cases[] = {
      {"interstitial with a screen but no icon", 'i', "", "house/inter1_screen.png", "failed 100 eeeeee", 0},
      {"banner without any picture", 'b', "", "", "failed 100 eeeeee", 0},
      {"reward without an icon", 'r', "", "house/inter1_screen.png", "failed 100 eeeeee", 0},
      {"icon not on the server", 'i', "house/none.png", "house/inter1_screen.png", "failed 101 rrrrrr", 1},
      {"icon that is not a picture", 'i', "text.png", "house/inter1_screen.png", "failed 101 rrrrrr", 1},
      {"icon whose header is too large", 'b', "huge_header.png", "house/banner1_screen.png", "failed 101 rrrrrr", 1},
      {"icon over the house-ad size", 'i', "wide.png", "house/inter1_screen.png", "failed 101 rrrrrr", 1},
      {"icon over the byte limit", 'i', "heavy.png", "house/inter1_screen.png", "failed 101 rrrrrr", 1},
      {"screen not on the server", 'i', "house/inter1_icon.png", "house/none.png", "failed 102 tttttt", 2},
      {"screen that is not a picture", 'r', "house/inter1_icon.png", "text.png", "failed 102 tttttt", 2},
      {"banner icon without a screen path", 'b', "house/banner1_icon.png", "", "failed 102 tttttt", 1},
      {"banner single picture not on the server", 'b', "", "house/none.png", "failed 103 yyyy", 1},
      {"banner single picture too large", 'b', "", "huge_header.png", "failed 103 yyyy", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUnit unit;
    auto loader = makeLoader(c.format, &unit);
    // The cases share one server and one log, so only the growth from here on belongs to this
    // case.
    int before = pictureRequests();
    RuleCrossData d = creative(c.icon, c.screen);
    loader->Load(EAdNetworkType::_CROSS_PROMOTION, &d, 7);
    ASSERT_TRUE(pumpUntil([&] { return !unit.events.empty(); }, 5));
    pumpUntil([&] { return pictureRequests() - before >= c.fetches; }, 0.3);  // the log may lag the reply
    // A few more frames give a second report or a needless fetch the chance to show up before the
    // exact counts are checked.
    pump(0.3);
    EXPECT_EQ(unit.events, (std::vector<std::string>{c.result}));
    EXPECT_EQ(pictureRequests() - before, c.fetches);
  }
}

TEST_F(HouseAdsTest, ABannerLoadsAsIconAndScreenOrAsOnePictureFromTheServersImageDomain) {
  startWith(kDomainsOnly);
  EXPECT_EQ(LoaderAdUnit::domenUrlImage(), server->base() + "/pictures/") << "the init reply's domain";
  // The widths tell which slot each picture went into: icon and screen for the pair, the single
  // slot when the icon path is empty. A slot that must stay empty has width 0.
  struct Case {
    const char* icon;
    const char* screen;
    int iconWidth, screenWidth, singleWidth;  // 0: none
  };
  for (const Case& c : {Case{"house/banner1_icon.png", "house/banner1_screen.png", 160, 416, 0},
                        Case{"", "house/banner2_single.png", 0, 0, 1024}}) {
    SCOPED_TRACE(c.screen);
    RecordingUnit unit;
    LoaderBanner loader(&unit);
    RuleCrossData d = creative(c.icon, c.screen);
    loader.Load(EAdNetworkType::_EXCHANGE, &d, 3);
    ASSERT_TRUE(pumpUntil([&] { return !unit.events.empty(); }, 5));
    EXPECT_EQ(unit.events, (std::vector<std::string>{"loaded"}));
    // An empty slot gives a null picture, which is turned into width 0 so that one comparison
    // covers both cases.
    EXPECT_EQ(loader.GetIcon() ? loader.GetIcon()->width() : 0, c.iconWidth);
    EXPECT_EQ(loader.GetScreen() ? loader.GetScreen()->width() : 0, c.screenWidth);
    EXPECT_EQ(loader.GetScreenOnly() ? loader.GetScreenOnly()->width() : 0, c.singleWidth);
    EXPECT_TRUE(loader.m_isFirstShowAfterLoading);
    loader.Destroy();
    EXPECT_FALSE(loader.GetIcon() || loader.GetScreen() || loader.GetScreenOnly()) << "Destroy drops the pictures";
  }
  // An empty domain from the server leaves the one in use.
  LoaderAdUnit::SetUrlDomins("", "");
  EXPECT_EQ(LoaderAdUnit::domenUrlImage(), server->base() + "/pictures/");
}

TEST_F(HouseAdsTest, ALoadReplacedWhileItsPicturesAreOnTheWayReportsOnlyTheNewOne) {
  // The first creative's icon is held back for 600 ms, so its load is still under way when the
  // second one replaces it.
  startWith(kDomainsOnly, {"--fail", "/pictures/house/inter2_icon.png=delay:600"});
  RecordingUnit unit;
  LoaderInterstitial loader(&unit);
  RuleCrossData slow = creative("house/inter2_icon.png", "house/inter2_screen.png", "slow");
  RuleCrossData fast = creative("house/banner1_icon.png", "house/inter1_screen.png", "fast");
  // Both loads go through the same loader and unit with no frame in between. The second must take
  // over the loader's state, and whatever arrives for the first must no longer count.
  loader.Load(EAdNetworkType::_CROSS_PROMOTION, &slow, 1);
  loader.Load(EAdNetworkType::_CROSS_PROMOTION, &fast, 2);
  ASSERT_TRUE(pumpUntil([&] { return !unit.events.empty(); }, 5));
  pump(1.5);
  EXPECT_EQ(unit.events, (std::vector<std::string>{"loaded"}));
  ASSERT_TRUE(loader.GetIcon());
  // The two creatives use different icons, so the width together with the title shows whose data
  // the loader kept.
  EXPECT_EQ(loader.GetIcon()->width(), 160) << "the new creative's icon";
  EXPECT_EQ(loader.GetTitle(), "Title fast");
}

TEST_F(HouseAdsTest, AHouseRewardWithoutAClipFailsSoTheRewardLadderMovesOn) {
  // A house reward rule first, then AdMob's: the rewarded format must not stay behind the house rule.
  startWith(R"({"E":"","G":{"P":"{{base}}/pictures/"},"Q":[{"A":2,"R":[
      {"U":31,"A":0,"L":1,"V":0,"S":0,"P":2,"B":[{"Y":"house-reward","I":"house/inter1_icon.png","S":"house/inter1_screen.png","V":"clip.mp4"}]},
      {"U":32,"A":3,"L":-1,"V":0,"S":0,"P":0}]}]})");
  // Ready can come only from the AdMob rule, since the house rule ahead of it cannot finish
  // without a clip.
  ASSERT_TRUE(pumpUntil([] { return ScenarioReward::This()->IsReady() == EAdUnitStatus::_READY; }, 10));
  EXPECT_EQ(pictureRequests(), 2) << "icon and screen fetched, no clip";
  EXPECT_EQ(bridge->count("Load", "ExampleReward_ADMOB"), 1);
  ASSERT_TRUE(pumpUntil([&] { return !logged("/api/ETLoadFailed").empty(); }, 5));
  // The server receives 103, the same code that the loader gives its unit for a null clip further
  // down.
  EXPECT_EQ(logged("/api/ETLoadFailed")[0]["ErrorType"], "103");
  EXPECT_TRUE(logged("/api/ETAdLoaded").empty()) << "a house reward never reports loaded";

  // A clip handed in (by a future clip fetcher) is what would make a house reward loaded.
  RecordingUnit unit;
  LoaderReward loader(&unit);
  // Called directly, without a Load before it. A null clip is a failure, and any pointer that is
  // not null counts as a clip, so an int will do here.
  loader.OnLoadVideoClip(nullptr);
  loader.OnLoadVideoClip(std::make_shared<int>(1));
  EXPECT_EQ(unit.events, (std::vector<std::string>{"failed 103 yyyy", "loaded"}));
}

TEST_F(HouseAdsTest, AHouseBannerShowsOnItsBandReportsShowingOnceAndItsTapOpensTheClickAddress) {
  startWith(nettest::readFile(kHouseScenario));
  ASSERT_TRUE(pumpUntil([] { return ScenarioBanner::This()->loader().eAdUnitStatus() == EAdUnitStatus::_READY; }));
  TarnAds::This()->BannerSetFon(true);
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  pump(0.2);
  UI::LayoutBanner* l = UI::LayoutBanner::Instance();
  ASSERT_TRUE(l);
  EXPECT_TRUE(l->object().activeInHierarchy());
  // A creative with icon and screen uses the standard arrangement. The image-only one has to be
  // off, or both would be drawn over each other.
  EXPECT_TRUE(l->mh_objTypeStandart->activeInHierarchy());
  EXPECT_FALSE(l->mh_objTypeImageOnly->activeInHierarchy());
  EXPECT_EQ(l->mh_textTitle->text(), "Bubble Bakery");
  ASSERT_TRUE(l->mh_spRenIcon->sprite && l->mh_spRenScreen->sprite);
  EXPECT_NEAR(l->mh_spRenIcon->sprite->size().y, l->m_bannerHeight, 1e-4) << "pictures are the strip's height";
  EXPECT_TRUE(UI::LayoutBannerFon::Instance()->object().activeInHierarchy());

  // Hidden and shown again: the same ad reports its showing once.
  TarnAds::This()->BannerHide();
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  // The first report is waited for, and then a few more frames run so that a second one from the
  // repeated show could still reach the log before the count.
  ASSERT_TRUE(pumpUntil([&] { return !logged("/api/ETShow").empty(); }, 5));
  pump(0.5);
  auto shows = logged("/api/ETShow");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0]["TarnAdId"], "house-banner-bakery");
  EXPECT_EQ(shows[0]["RuleId"], "111");

  UI::Layouts::Instance()->OnTap(centre(l->mh_coll2DRedirect));
  // The address is the click domain from the start-up reply with the creative's own click path
  // after it.
  EXPECT_EQ(opened, (std::vector<std::string>{server->base() + "/click/bubble-bakery"}));
  ASSERT_TRUE(pumpUntil([&] { return !logged("/api/ETClick").empty(); }, 5));
  EXPECT_EQ(logged("/api/ETClick")[0]["TarnAdId"], "house-banner-bakery");
}

TEST_F(HouseAdsTest, AnOddlyShapedCreativeStaysInsideItsStrip) {
  startWith(kDomainsOnly);
  // The layout is created by hand because this scenario has no rules, and so nothing in the
  // service has asked for a house banner.
  UI::LayoutBanner* l = UI::LayoutBanner::Create();
  ASSERT_TRUE(l);
  struct Case {
    const char* icon;
    const char* screen;
  };
  // At full strip height the long picture would be 45 heights wide and the flat icon 4, while the
  // whole strip measures only 6.4. They are tried as a single picture, as a pair, and next to a
  // normal icon.
  for (const Case& c : {Case{"", "long.png"}, Case{"flat_icon.png", "long.png"}, Case{"house/banner1_icon.png", "long.png"}}) {
    SCOPED_TRACE(std::string(c.icon) + " " + c.screen);
    RecordingUnit unit;
    LoaderBanner loader(&unit);
    RuleCrossData d = creative(c.icon, c.screen);
    loader.Load(EAdNetworkType::_CROSS_PROMOTION, &d, 1);
    ASSERT_TRUE(pumpUntil([&] { return !unit.events.empty(); }, 5));
    l->Show(&loader, &unit, "");
    world->frame(0.1f);
    const float h = l->m_bannerHeight;
    for (eng::SpriteRenderer* r : {l->mh_spRenImageOnly, l->mh_spRenScreen, l->mh_spRenIcon}) {
      // Which renderers are in use depends on the creative's type, so those switched off or
      // without a sprite are passed over.
      if (!r->object().activeInHierarchy() || !r->sprite) continue;
      eng::Vec2 min, size;
      r->localRect(min, size);
      eng::Vec3 at = r->transform().localPosition();
      // The strip reaches 3.2 heights to each side of its centre, so a height of 0.16 allows x
      // from -0.512 to 0.512. The small margin takes up float rounding.
      EXPECT_GE(at.x + min.x, -3.2f * h - 1e-4) << r->object().name();
      EXPECT_LE(at.x + min.x + size.x, 3.2f * h + 1e-4) << r->object().name();
      EXPECT_LE(size.y, h + 1e-4) << r->object().name();
    }
    // The layout was shown from this loader, so it is hidden before the loader drops its pictures.
    l->Hide();
    loader.Destroy();
  }
}

TEST_F(HouseAdsTest, TheBandTakesTheFacadesColourAndFollowsTheBannerToEveryPlacement) {
  startWith(nettest::readFile(kHouseScenario));
  ASSERT_TRUE(pumpUntil([] { return ScenarioBanner::This()->loader().eAdUnitStatus() == EAdUnitStatus::_READY; }));
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  TarnAds::This()->BannerSetFon(true);
  const eng::Color pink{1, 0.36f, 0.58f, 1};
  TarnAds::This()->BannerFonColor(pink);
  pump(0.2);
  UI::LayoutBanner& banner = *UI::LayoutBanner::Instance();
  UI::LayoutBannerFon& band = *UI::LayoutBannerFon::Instance();
  EXPECT_EQ(band.mh_spRenFon->color, pink);
  const float h = banner.m_bannerHeight;
  EXPECT_NEAR(h, 0.16f, 1e-4) << "twice the stand-in's banner height of 8 %";
  // The screen's left edge is negative and the right edge mirrors it, so -2 * L is the full width
  // the band must cover.
  const float L = UI::Layouts::This()->xLeft();
  EXPECT_NEAR(band.mh_spRenFon->size.x, -2 * L, 1e-4);
  EXPECT_NEAR(band.mh_spRenFon->size.y, h, 1e-4);

  struct Case {
    EGravity gravity;
    float x, y, bandY;
  };
  // The y is the lower edge on a screen that runs from -1 to 1, so with a height of 0.16 a top
  // placement stands at 0.84. In a corner the centre lies 3.2 heights in from the screen's edge,
  // which puts the strip's own edge exactly on it.
  for (const Case& c : {Case{EGravity::TOP, 0, 1 - h, 1 - h}, Case{EGravity::BOTTOM, 0, -1, -1},
                        Case{EGravity::TOP_LEFT, L + 3.2f * h, 1 - h, 1 - h},
                        Case{EGravity::TOP_RIGHT, -L - 3.2f * h, 1 - h, 1 - h},
                        Case{EGravity::BOTTOM_LEFT, L + 3.2f * h, -1, -1},
                        Case{EGravity::BOTTOM_RIGHT, -L - 3.2f * h, -1, -1}}) {
    SCOPED_TRACE(int(c.gravity));
    // No frame runs between this call and the checks, so both the banner and the band have to move
    // at once.
    TarnAds::This()->BannerSetGravity(c.gravity);
    EXPECT_NEAR(banner.mh_trans->localPosition().x, c.x, 1e-4);
    EXPECT_NEAR(banner.mh_trans->localPosition().y, c.y, 1e-4);
    // The band spans the full width, so a corner placement changes only its height on the screen.
    EXPECT_NEAR(band.mh_trans->localPosition().x, 0, 1e-4);
    EXPECT_NEAR(band.mh_trans->localPosition().y, c.bandY, 1e-4);
  }
}

TEST_F(HouseAdsTest, WithoutHouseAdsTheBandStillFollowsTheNativeBannerToItsPlacement) {
  // Replaces the fixture's configuration, which has to happen before startWith() copies it for the
  // service.
  configure([](TarnAds& a) {
    a.m_isCrossPromotion = false;
    a.me_bannerGravity = EGravity::TOP;
  });
  startWith(nettest::readFile(NS_TEST_DATA "/devserver/scenario.json"));
  ASSERT_EQ(UI::LayoutBanner::Instance(), nullptr) << "no house banner in this build's scenario";
  UI::LayoutBannerFon* band = UI::LayoutBannerFon::Instance();
  ASSERT_NE(band, nullptr);
  // There is no house banner to take the height from here, so the band's own is used.
  const float h = band->m_bannerHeight;
  EXPECT_NEAR(band->mh_trans->localPosition().y, 1 - h, 1e-4) << "the configured placement from the start";
  struct Case {
    EGravity gravity;
    float bandY;
  };
  for (const Case& c : {Case{EGravity::BOTTOM_LEFT, -1}, Case{EGravity::TOP_RIGHT, 1 - h}, Case{EGravity::BOTTOM, -1}}) {
    SCOPED_TRACE(int(c.gravity));
    TarnAds::This()->BannerSetGravity(c.gravity);
    EXPECT_NEAR(band->mh_trans->localPosition().y, c.bandY, 1e-4);
  }
}

TEST_F(HouseAdsTest, TheInterstitialOffersItsCloseButtonAfterItsCountdownAndCloseNeverOpensALink) {
  configure([](TarnAds& a) {
    a.m_isCrossPromotion = true;
    a.m_bannerIsUse = false;
  });
  // At 4:3 the close button stands over the screen picture, whose tap would open a link.
  eng::app::setScreenSize(1024, 768);
  startWith(nettest::readFile(kHouseScenario));
  ASSERT_TRUE(pumpUntil([] { return ScenarioInterstitial::This()->IsReady() == EAdUnitStatus::_READY; }));
  std::vector<std::string> answers;
  TarnAds::This()->InterstitialShow([&](bool b) { answers.push_back(b ? "before" : "after"); },
                                    [&](EAdUnitStatus s) { answers.push_back(ToString(s)); });
  // One frame lets the layout come up before its texts and boxes are read.
  world->frame(0.1f);
  UI::LayoutInterstitial& l = *UI::LayoutInterstitial::Instance();
  ASSERT_TRUE(l.object().activeInHierarchy());
  EXPECT_EQ(l.mh_textTitle->text(), "Bubble Spa");
  EXPECT_GE(l.mh_boxButtonClosed->size.x, UI::LayoutInterstitial::kCloseMinTap) << "a child's fingertip";
  EXPECT_GE(l.mh_boxButtonClosed->size.y, UI::LayoutInterstitial::kCloseMinTap);
  const eng::Vec2 close = centre(l.mh_boxButtonClosed);
  // Without this overlap the later checks that no link opened would prove nothing, because a tap
  // on the close button could not reach the picture in any case.
  ASSERT_TRUE(l.mh_boxScreen->overlapPoint(close));

  std::vector<std::string> shown;
  float offeredAt = -1;
  for (int i = 1; i <= 40 && offeredAt < 0; ++i) {
    // The text is noted only when it changes, so each number of the countdown appears once in the
    // list.
    if (shown.empty() || shown.back() != l.mh_textTimer->text()) shown.push_back(l.mh_textTimer->text());
    if (i == 5) UI::Layouts::Instance()->OnTap(close);  // during the countdown
    world->frame(0.1f);
    // The tolerance checked below is smaller than a frame, so only the 30th pass fits: 30 * 0.1 is
    // 3.0, while the 29th would give 2.9.
    if (l.closeOffered()) offeredAt = i * 0.1f;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_NEAR(offeredAt, 3.0f, 0.01f) << "offered no later than the countdown";
  EXPECT_TRUE(l.object().activeInHierarchy()) << "the early tap did nothing";
  EXPECT_TRUE(opened.empty()) << "not even through the picture under the close button";
  EXPECT_EQ(answers, (std::vector<std::string>{"before"}));

  // The same point that did nothing during the countdown now closes the ad, and the callbacks
  // follow in their usual order.
  UI::Layouts::Instance()->OnTap(close);
  pump(0.3);
  EXPECT_FALSE(l.object().activeInHierarchy());
  EXPECT_EQ(answers, (std::vector<std::string>{"before", "after", "_SHOWED"}));
  EXPECT_TRUE(opened.empty()) << "close never opens a link";
  // The click list is read only after the showing has reached the log, so its emptiness is not
  // just a server that has logged nothing yet.
  ASSERT_TRUE(pumpUntil([&] { return !logged("/api/ETShow").empty(); }, 5));
  EXPECT_EQ(logged("/api/ETShow")[0]["TarnAdId"], "house-inter-spa");
  EXPECT_TRUE(logged("/api/ETClick").empty());
}

TEST_F(HouseAdsTest, ATapOnTheInterstitialLeavesABannerShownBesideItAlone) {
  startWith(nettest::readFile(kHouseScenario));
  ASSERT_TRUE(pumpUntil([] {
    return ScenarioBanner::This()->loader().eAdUnitStatus() == EAdUnitStatus::_READY &&
           ScenarioInterstitial::This()->IsReady() == EAdUnitStatus::_READY;
  }));
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  TarnAds::This()->InterstitialShow(nullptr, nullptr);
  // The game asks for its banner again while the interstitial is up.
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  // Just past the three-second countdown, so the close button is on offer when it is tapped.
  pump(3.2);
  UI::LayoutInterstitial& inter = *UI::LayoutInterstitial::Instance();
  ASSERT_TRUE(inter.closeOffered());
  ASSERT_TRUE(UI::LayoutBanner::Instance()->object().activeInHierarchy());
  // The picture is tapped while the banner is also on screen, so one address in the list shows
  // that the tap went to the interstitial alone. The close tap that follows must add none.
  UI::Layouts::Instance()->OnTap(centre(inter.mh_boxScreen));
  UI::Layouts::Instance()->OnTap(centre(inter.mh_boxButtonClosed));
  pump(0.2);
  EXPECT_EQ(opened, (std::vector<std::string>{server->base() + "/click/bubble-spa"})) << "the interstitial's only";
  EXPECT_TRUE(ScenarioBanner::This()->isShowing());
  EXPECT_TRUE(UI::LayoutBanner::Instance()->object().activeInHierarchy());
  // Had the tap or the close ended the house banner, the next banner rule would have loaded
  // AdMob's unit.
  EXPECT_EQ(bridge->count("Load", "ExampleBanner_ADMOB"), 0) << "the house banner was not ended";
}

TEST_F(HouseAdsTest, TheInterstitialsPicturesAndInstallButtonOpenTheClickAddress) {
  configure([](TarnAds& a) {
    a.m_isCrossPromotion = true;
    a.m_bannerIsUse = false;
  });
  startWith(nettest::readFile(kHouseScenario));
  ASSERT_TRUE(pumpUntil([] { return ScenarioInterstitial::This()->IsReady() == EAdUnitStatus::_READY; }));
  TarnAds::This()->InterstitialShow(nullptr, nullptr);
  world->frame(0.1f);
  UI::LayoutInterstitial& l = *UI::LayoutInterstitial::Instance();
  // Three taps on three boxes of the same ad. Each one opens the address again, so a click is not
  // limited to once per showing.
  for (eng::BoxCollider2D* box : {l.mh_boxScreen, l.mh_boxIcon, l.mh_boxInstallLandscape})
    UI::Layouts::Instance()->OnTap(centre(box));
  const std::string url = server->base() + "/click/bubble-spa";
  EXPECT_EQ(opened, (std::vector<std::string>{url, url, url}));
}

TEST(HouseUrl, APathFromTheServerNeverLeavesTheDomainsHost) {
  struct Case {
    const char* domain;
    const char* path;
    const char* url;  // null: refused
  };
  // A domain without a closing slash accepts only a path that begins with one. Otherwise
  // "@evil.example/app" would turn go.example into a user name, ".evil.example/app" would lengthen
  // the host and ":8443/app" would change the port. Spaces, backslashes and line breaks in the
  // path are refused, as are a domain with a user name, one that is not a web address, and an
  // empty one.
  const Case cases[] = {
      {"https://go.example/", "app/nail-salon?s=1", "https://go.example/app/nail-salon?s=1"},
      {"http://127.0.0.1:8787/click/", "x", "http://127.0.0.1:8787/click/x"},
      {"https://go.example", "/app", "https://go.example/app"},
      {"https://go.example", "@evil.example/app", nullptr},
      {"https://go.example", ".evil.example/app", nullptr},
      {"https://go.example", ":8443/app", nullptr},
      {"https://go.example/", "a b", nullptr},
      {"https://go.example/", "a\\..\\b", nullptr},
      {"https://go.example/", "a\nb", nullptr},
      {"https://user@go.example/", "a", nullptr},
      {"market://details", "?id=x", nullptr},
      {"javascript:alert(1)//", "x", nullptr},
      {"", "https://evil.example/", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.domain) + " + " + c.path);
    // A refusal comes back as an empty optional, so the caller gets no address at all instead of a
    // corrected one.
    std::optional<std::string> url = HouseUrl(c.domain, c.path, "test");
    if (c.url)
      EXPECT_EQ(url.value_or("(refused)"), c.url);
    else
      EXPECT_FALSE(url) << *url;
  }
}

}  // namespace
}  // namespace ads_test
