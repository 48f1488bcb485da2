#pragma once

#include "app/pages/art/ui/zlvartwidthfits.h"
#include "platform/core/zlvjson.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QPushButton;
class QScrollArea;
class ZLVArtTrainingIntroduceViewModel;
struct ZlvArtIntroduceModel;

// The full introduction of one art organisation ("ZLVArtTrainingIntroducePage", route argument
// "id"): a header card, the introduction text and the pictures of its premises.
class ZLVArtTrainingIntroducePage final : public QWidget {
    Q_OBJECT
public:
    // `context` is the builder's context (the route that holds the page).
    explicit ZLVArtTrainingIntroducePage(QWidget *context = nullptr);
    ~ZLVArtTrainingIntroducePage() override;

    [[nodiscard]] ZLVArtTrainingIntroduceViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] const std::optional<ZlvJson> &routeArguments() const { return m_routeArguments; }
    [[nodiscard]] double screenWidth() const { return m_screenWidth; }
    [[nodiscard]] bool showsLoadingText() const;

private:
    void rebuild();
    QWidget *_buildMechanismIntroduce(const ZlvArtIntroduceModel &model);
    QWidget *_buildMechanismIntroduce2(const ZlvArtIntroduceModel &model);
    QWidget *_buildLandscape(const ZlvArtIntroduceModel &model);

    ZLVArtTrainingIntroduceViewModel *m_viewModel = nullptr;
    std::optional<ZlvJson> m_routeArguments;
    double m_screenWidth = 0;
    QScrollArea *m_scroll = nullptr;
    QPointer<QWidget> m_content;
    ZLVArtWidthFits m_widthFits;
};
