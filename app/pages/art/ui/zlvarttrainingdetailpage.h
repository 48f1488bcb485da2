#pragma once

#include "app/pages/art/ui/zlvartwidthfits.h"
#include "platform/core/zlvjson.h"

#include <QLatin1String>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class ZLVArtTrainingDetailViewModel;
class ZlvCardBox;
class ZlvVirtualList;
struct CourseList;
struct ZlvArtTrainingDetailModel;

// The detail page of one art organisation ("ZLVArtTrainingDetailPage", route argument "id"): a
// head block, the online courses, the introduction, similar organisations, two service entries
// and a banner, in one scrolling column. The phone, courses, services and banner are native
// destinations (route URIs); the introduction and similar organisations open pages here.
class ZLVArtTrainingDetailPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr QLatin1String kRoute{"ZLVArtTrainingDetailPage"};
    static constexpr QLatin1String kIntroduceRoute{"ZLVArtTrainingIntroducePage"};

    // `context` is the builder's context (the route that holds the page).
    explicit ZLVArtTrainingDetailPage(QWidget *context = nullptr);
    ~ZLVArtTrainingDetailPage() override;

    [[nodiscard]] ZLVArtTrainingDetailViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] const std::optional<ZlvJson> &routeArguments() const { return m_routeArguments; }
    [[nodiscard]] double screenWidth() const { return m_screenWidth; }
    [[nodiscard]] bool showsLoadingText() const;

    // The route URIs of the native destinations; server values go in encoded.
    [[nodiscard]] static QString callPhoneUri(const QString &phoneNumber);
    [[nodiscard]] static QString courseUri(std::int64_t courseId);
    [[nodiscard]] static QString serviceUri(const QString &routePath);

private:
    void rebuild();
    // The widest a course or organisation name may be in the present window.
    [[nodiscard]] int nameWidth() const;
    QWidget *_buildInfoWidget(const ZlvArtTrainingDetailModel &model);
    QWidget *_buildSellingCourses(const ZlvArtTrainingDetailModel &model);
    QWidget *courseCell(const CourseList &course);
    // An empty grid at the end of `card`: rows `rowHeight` high and 20 apart, cells 10 apart and
    // made by `cell` as they come near the view, their labels named `names` as wide as
    // nameWidth(). The caller gives it its cell width and count.
    ZlvVirtualList *cellGrid(ZlvCardBox *card, int rowHeight, const QString &names,
                             std::function<QWidget *(int index)> cell);
    QWidget *_buildMechanismIntroduce(const ZlvArtTrainingDetailModel &model);
    QWidget *_buildRecommendMechanism(const ZlvArtTrainingDetailModel &model);
    QWidget *similarCell(const ZlvArtTrainingDetailModel &other);
    QWidget *_buildBottomInfoWidget();
    QWidget *bannerButton(const QString &phoneNumber);
    void callPhone(const QString &phoneNumber, bool log);

    ZLVArtTrainingDetailViewModel *m_viewModel = nullptr;
    std::optional<ZlvJson> m_routeArguments;
    double m_screenWidth = 0;
    QScrollArea *m_scroll = nullptr;
    QPointer<QWidget> m_content;
    ZLVArtWidthFits m_widthFits;
};
