/*
 * Turns a block's index into a section view in three steps. The index is first mapped to a kind
 * through a fixed table with fallback rules, the kind then selects an entry pairing a view's tag
 * with a planner, and the planner makes the view model and returns a maker for the view. plan()
 * runs these steps and stops before any widget exists; sectionTemplateFactory() runs plan() and
 * calls the maker at once; viewClassFor() needs only the first two steps. The shared state is two
 * constant tables, built on first use and only read afterwards.
 */
#include "sections/core/uisection/sectioncenter/zlvglobalsectiontemplatefactory.h"

#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbannerviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionshowbabyviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobaltopvideowidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionmallgridviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionrecommendviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionreserveviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvtextgridwidgetviewmodel.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvglobalsectionshowbaby.h"
#include "sections/core/uisection/zlvglobalsectiontemplateactivityarea.h"
#include "sections/core/uisection/zlvglobalsectiontemplateactivityprogramme.h"
#include "sections/core/uisection/zlvglobalsectiontemplatebanner.h"
#include "sections/core/uisection/zlvglobalsectiontemplatemallprogramme.h"
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"
#include "sections/core/uisection/zlvglobalsectiontemplatevipactivityprogramme.h"
#include "sections/core/uisection/zlvglobaltopvideowidget.h"
#include "sections/core/uisection/zlvsectionmallgridview.h"
#include "sections/core/uisection/zlvsectionrecommend.h"
#include "sections/core/uisection/zlvsectionrecommend2.h"
#include "sections/core/uisection/zlvsectionreserve.h"
#include "sections/core/uisection/zlvtextgridwidget.h"

#include <QDebug>
#include <QHash>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A kind stands for a view together with the way its view model is made, so two kinds may share a
// view class: programme and programmeThreeColumns differ only in the landscape column count. A new
// kind needs its keys in table() and a row in entries().
enum class Kind {
    banner,
    activityArea,
    programme,
    programmeThreeColumns,
    ad,
    reserve,
    showBaby,
    mallGrid,
    textGrid,
    mallProgramme,
    vipActivityProgramme,
    activityProgramme,
    recommend2,
    recommend,
    topVideo,
    // Has rows in table() but none in entries(), which is how entryFor() comes to return nullptr
    // for it.
    nothing,
};

// Every block index stands in exactly one row.
const QHash<QString, Kind> &table() {
    // Built by the first call and kept until the program ends, so references and iterators into it
    // stay valid between calls.
    static const QHash<QString, Kind> rows = [] {
        // Written from kind to keys for easy reading, then turned round below into the key-to-kind
        // hash that lookups need.
        const std::vector<std::pair<Kind, std::vector<const char *>>> groups{
            {Kind::banner,
             {"NEW_APP_HOME_BANNER", "NEW_APP_ZONGYI_BANNER", "NEW_APP_KNOWLEDGE_BANNER", "NEW_APP_GS_BANNER",
              "NEW_APP_MY_BANNER", "NEW_APP_GX_BANNER", "NEW_APP_BAIKE_BANNER", "NEW_APP_YUER_BANNER",
              "NEW_APP_ERGE_BANNER", "NEW_APP_CARTOON_BANNER", "NEW_APP_HUDONG_BANNER", "NEW_APP_ACT_BANNER",
              "APP_MES_BANNER"}},
            {Kind::activityArea, {"NEW_APP_HOME_NAV_ICON"}},
            {Kind::programme, {"NEW_APP_HOME_ZLV_ZP",   "NEW_APP_HOME_CARTOON",  "NEW_APP_HOME_YE",
                               "NEW_APP_HOME_RMHD",     "NEW_APP_HOME_BK",       "NEW_APP_CHOICE_BLOCK",
                               "NEW_APP_ZHOUBO",        "NEW_APP_ZONGYI_CJHK",   "NEW_APP_ZONGYI_ZLVXC",
                               "NEW_APP_ZONGYI_QZCYX",  "NEW_APP_ZONGYI_XSGB",   "NEW_APP_ZONGYI_GBDHSMS",
                               "NEW_APP_ZONGYI_LDCR",   "NEW_APP_ZONGYI_GXZSJN", "NEW_APP_ZONGYI_CNYJR",
                               "NEW_APP_ZONGYI_CNYJR2", "NEW_APP_ZONGYI_TQDMX",  "NEW_APP_ZONGYI_TQDMX2",
                               "NEW_APP_ZONGYI_FXYLY",  "NEW_APP_ZONGYI_FXJDGW", "APP_PROGRAM_ZP3",
                               "APP_PROGRAM_DDL",       "APP_PROGRAM_AY_WJHK",   "APP_PROGRAM_MTDK33"}},
            {Kind::programmeThreeColumns,
             {"NEW_APP_HD_LIST", "NEW_APP_HUDONG_YIZHI", "NEW_APP_HUDONG_XIUXIAN", "NEW_APP_HUDONG_YUNDONG"}},
            {Kind::ad,
             {"NEW_APP_HOME_AD1", "NEW_APP_HOME_AD2", "NEW_APP_HOME_AD3", "NEW_APP_HOME_PAGE_AD4",
              "NEW_APP_ZONGYI_BANNER1", "NEW_APP_ZONGYI_BANNER2", "NEW_APP_ZONGYI_BANNER5",
              "NEW_APP_KNOWLEDGE_AD1", "NEW_APP_GX_BANNER1", "NEW_APP_GX_BANNER2", "NEW_APP_CARTOON_BANNER1",
              "NEW_APP_CARTOON_BANNER2", "NEW_APP_HUDONG_JOIN_ACT", "NEW_APP_HUDONG_3RD_AD",
              "APP_PROGRAM_FMGGW1", "APP_PROGRAM_NNTGGW1", "APP_PROGRAM_GBGGW1"}},
            {Kind::reserve, {"NEW_APP_HOME_MMRT"}},
            {Kind::showBaby, {"NEW_APP_HOME_MWX_TZ"}},
            {Kind::mallGrid, {"NEW_APP_HOME_SCRM"}},
            {Kind::textGrid, {"NEW_APP_KNOWLEDGE_NAVI"}},
            {Kind::mallProgramme, {"NEW_APP_KNOWLEDGE_BZFL"}},
            {Kind::vipActivityProgramme, {"APP_MES_ACT"}},
            {Kind::activityProgramme, {"NEW_APP_ACT_HOT", "NEW_APP_ACT_PAST"}},
            {Kind::recommend2, {"APP_MES_RECOMMEND"}},
            {Kind::recommend, {"APP_MES_NEW"}},
            {Kind::topVideo,
             {"APP_PROGRAM_TOP", "APP_PROGRAM_TOP4", "APP_PROGRAM_TOP810", "APP_PROGRAM_FMZTJM",
              "APP_PROGRAM_AYZL_ZTJM"}},
            {Kind::nothing,
             {"NEW_APP_HOME_PAGE_MORE", "NEW_APP_ZONGYI_NAVI", "APP_PROGRAM_YEYGGW1", "APP_HOT_ASYEY_BOTTOM",
              "APP_HOT_FKDZLV_BOTTOM", "APP_HOT_PROGRAM_BOTTOM", "APP_HOT_BTTC_BOTTOM", "APP_HOT_BTGB_BOTTOM",
              "APP_HOT_XSGB_BOTTOM", "APP_HOT_PROGRAM_KHT", "APP_MES_USERINFO", "APP_MES_PRIVILEGE",
              "APP_AYZL_WEIBU", "APP_AYZL_JCHX_CKGD", "APP_AYZL_XYCF_CKGD", "APP_AYZL_DQSX_CKGD",
              "APP_AYZL_KTHD_CKGD", "NEW_APP_MY_GGW1", "NEW_APP_EG_DBBN"}},
        };
        QHash<QString, Kind> hash;
        // insert() replaces an existing value, so a key listed under two kinds would silently take
        // the later one; this is why a key must stand in one row only.
        for (const auto &[kind, keys] : groups) {
            for (const char *key : keys)
                hash.insert(QString::fromLatin1(key), kind);
        }
        return hash;
    }();
    return rows;
}

// The table must be asked before the substring rules, because many listed keys contain "AD" or
// "BANNER" and do show something. "NEW_APP_HOME_AD1" is listed and gives Kind::ad, while an
// unlisted "NEW_APP_HOME_AD9" gives Kind::nothing.
Kind kindFor(const QString &blockIndex) {
    const auto row = table().constFind(blockIndex);
    if (row != table().constEnd())
        return *row;
    // The match is on letters anywhere in the index, not on whole words: an unlisted
    // "NEW_APP_READ" contains "AD" and so shows nothing. Such an index needs its own row in
    // table() to be shown.
    if (blockIndex.contains(u"AD"_s) || blockIndex.contains(u"BANNER"_s))
        return Kind::nothing;
    // An empty index ends here too, as it is neither listed nor contains either word.
    return Kind::programme;
}

// The block of a plain section view model, shared with the page data when it came as a
// std::shared_ptr<const Child>, a copy otherwise.
std::shared_ptr<const Child> blockOf(const ZLVGlobalSectionViewModelBase &viewModel) {
    // The pointer form of any_cast gives nullptr on a mismatch instead of throwing. It matches the
    // stored type exactly, so a std::shared_ptr<Child> without the const is not found by this
    // test. A stored pointer that is itself null is returned as it is, and plan() treats it as no
    // block.
    if (const auto *shared = std::any_cast<std::shared_ptr<const Child>>(&viewModel.body()))
        return *shared;
    // The copy gives the block an owner of its own, so it does not depend on how long the passed
    // view model lives.
    if (const Child *value = viewModel.bodyAs<Child>())
        return std::make_shared<const Child>(*value);
    return nullptr;
}

using Maker = std::function<ZLVSectionView *(QWidget *parent)>;
// Makes the view model of a block now and hands back the maker of its view; an empty maker when
// the view model could not be made.
using Planner = std::function<Maker(const QString &key, const std::shared_ptr<const Child> &block)>;

// What a kind shows: the kind tag of its view, and the planner of that view for a block.
struct Entry {
    // Refers to the characters without owning them, so a view's tag must have static storage;
    // plan() and viewClassFor() hand out QString copies.
    QLatin1String viewClass;
    Planner plan;
};

// The entry of `View`, holding the view model `makeViewModel(key, block)`.
template <typename View, typename MakeViewModel> Entry entryOf(MakeViewModel makeViewModel) {
    // `makeViewModel` may be a static function taking key and block or a lambda that ignores the
    // key. It is copied into the planner, which stays in the static table and therefore must not
    // capture anything short-lived.
    return {View::kKindTag,
            [makeViewModel](const QString &key, const std::shared_ptr<const Child> &block) -> Maker {
                // Runs while planning, so a block that cannot become a view model is found out
                // before any widget is made.
                auto viewModel = makeViewModel(key, block);
                if (!viewModel)
                    return {};
                // The maker holds the view model by shared pointer: it can be called long after
                // planning, and the views from repeated calls all share that one view model.
                return
                    [viewModel](QWidget *parent) -> ZLVSectionView * { return new View(viewModel, parent); };
            }};
}

// Every kind but Kind::nothing has one entry.
const std::map<Kind, Entry> &entries() {
    using Programme = ZLVGlobalSectionTemplateProgrammeViewModel;
    using Block = std::shared_ptr<const Child>;
    // plan() dereferences the entry it finds without a null test, so a kind that kindFor() can
    // return, other than Kind::nothing, must have a row here.
    static const std::map<Kind, Entry> rows{
        {Kind::banner, entryOf<ZLVGlobalSectionTemplateBanner>([](const QString &, const Block &block) {
             return ZLVGlobalSectionBannerViewModel::fromChild(block);
         })},
        {Kind::activityArea,
         entryOf<ZLVGlobalSectionTemplateActivityArea>([](const QString &, const Block &block) {
             return ZLVGlobalSectionActivityAreaViewModel::fromChild(block);
         })},
        {Kind::programme, entryOf<ZLVGlobalSectionTemplateProgramme>(&Programme::withChild)},
        {Kind::programmeThreeColumns,
         entryOf<ZLVGlobalSectionTemplateProgramme>([](const QString &key, const Block &block) {
             // Made exactly like a plain programme, then set to three landscape columns before a
             // view can see it. The result may be null and is passed on unchanged, so that
             // entryOf() can turn it into an empty maker.
             auto viewModel = Programme::withChild(key, block);
             if (viewModel)
                 viewModel->setLandscapeColumnCount(3);
             return viewModel;
         })},
        {Kind::ad, entryOf<ZLVGlobalSectionAd>(&ZLVGlobalSectionAdViewModel::fromChild)},
        {Kind::reserve, entryOf<ZLVSectionReserve>(&ZLVSectionReserveViewModel::fromChild)},
        {Kind::showBaby, entryOf<ZLVGlobalSectionShowBaby>(&ZLVGlobalSectionShowBabyViewModel::fromChild)},
        {Kind::mallGrid, entryOf<ZLVSectionMallGridView>(&ZLVSectionMallGridViewModel::fromChild)},
        {Kind::textGrid, entryOf<ZLVTextGridWidget>(&ZLVTextGridWidgetViewModel::fromChild)},
        {Kind::mallProgramme, entryOf<ZLVGlobalSectionTemplateMallProgramme>(&Programme::withChild)},
        {Kind::vipActivityProgramme,
         entryOf<ZLVGlobalSectionTemplateVIPActivityProgramme>(&Programme::withChild)},
        {Kind::activityProgramme,
         entryOf<ZLVGlobalSectionTemplateActivityProgramme>(&Programme::withActivityProgramme)},
        {Kind::recommend2, entryOf<ZLVSectionRecommend2>(&ZLVSectionRecommendViewModel::fromChild)},
        {Kind::recommend, entryOf<ZLVSectionRecommend>(&ZLVSectionRecommendViewModel::fromChild)},
        {Kind::topVideo, entryOf<ZLVGlobalTopVideoWidget>([](const QString &, const Block &block) {
             return ZLVGlobalTopVideoWidgetViewModel::fromChild(block);
         })},
    };
    return rows;
}

// The entry of `kind`; nullptr for Kind::nothing.
const Entry *entryFor(Kind kind) {
    // Uses find() because a missing kind is an expected answer here; the address stays valid, as
    // the map is static and never changed.
    const auto entry = entries().find(kind);
    return entry != entries().end() ? &entry->second : nullptr;
}

} // namespace

ZLVSectionView *
ZLVGlobalSectionTemplateFactory::sectionTemplateFactory(const ZLVGlobalSectionViewModelBase &viewModel,
                                                        QWidget *parent) {
    // The plan lives only for this call; the view keeps the view model alive through what its
    // constructor was given.
    const std::optional<Plan> planned = plan(viewModel);
    return planned ? planned->make(parent) : nullptr;
}

std::optional<ZLVGlobalSectionTemplateFactory::Plan>
ZLVGlobalSectionTemplateFactory::plan(const ZLVGlobalSectionViewModelBase &viewModel) {
    const QString &key = viewModel.templateKey();
    const Kind kind = kindFor(key);
    // Leaving before the block is looked at keeps intentionally hidden keys off the console; the
    // message below is for blocks that should have been shown but could not be.
    if (kind == Kind::nothing)
        return std::nullopt;
    const Entry *entry = entryFor(kind);
    const std::shared_ptr<const Child> block = blockOf(viewModel);
    // A null block never reaches a planner. It gives the same empty maker as a failed view model,
    // so one test covers both cases.
    Maker make = block ? entry->plan(key, block) : Maker();
    if (!make) {
        qInfo().noquote() << u"sectionTemplateFactory: \"%1\" 的区块无法显示"_s.arg(key);
        return std::nullopt;
    }
    // The maker was built from the key and the block alone, so the plan may be used after
    // `viewModel` is gone.
    return Plan{QString(entry->viewClass), std::move(make)};
}

// Judges by the index alone and never sees the block, so it can name a view class for a block that
// plan() then refuses.
QString ZLVGlobalSectionTemplateFactory::viewClassFor(const QString &blockIndex) {
    const Entry *entry = entryFor(kindFor(blockIndex));
    return entry ? QString(entry->viewClass) : QString();
}
