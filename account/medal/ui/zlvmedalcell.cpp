/*
 * Draws one medal and answers a tap on it with a report and then one of three outcomes: pick it,
 * hand it to the native side, or nothing more. The flags live in the shared Medal, not in the
 * cell, so refresh() must be called after they change for the widgets to follow. Wearing goes
 * through the confirm button to the view model. The child widgets are made once in the
 * constructor; refresh() sets what is visible and resizeEvent() where it stands.
 */
#include "account/medal/ui/zlvmedalcell.h"

#include "account/medal/model/medalmessage.h"
#include "account/medal/vm/zlvmedalviewmodel.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "uikit/utils/zlvreportutil.h"

#include <QLabel>
#include <QPixmap>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int kGap = 6;
constexpr QSize kConfirmSize(81, 31);
constexpr QSize kBadgeSize(50, 25);
} // namespace

ZLVMedalCell::ZLVMedalCell(std::shared_ptr<Medal> medal, ZLVMedalViewModel *viewModel, QString page,
                           QWidget *parent)
    : QWidget(parent)
    , m_medal(std::move(medal))
    , m_viewModel(viewModel)
    , m_page(std::move(page)) {
    m_picture = new ZlvNetworkImage(m_medal->image.value_or(QString()),
                                    u"assets/account/images/defaultImageCircle.png"_s, this);
    m_picture->setFit(ZlvNetworkImage::Fit::contain);
    // The picture's own clicks belong to the cell.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A child of the picture, so it is drawn over it and shares its coordinates.
    m_mask = new QLabel(m_picture);
    m_mask->setPixmap(ZlvAssets::pixmap(u"assets/account/images/fl_ic_medal_confirm_mask.png"_s));
    m_mask->setScaledContents(true);
    m_mask->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_confirm = new QToolButton(this);
    m_confirm->setAutoRaise(true);
    m_confirm->setCursor(Qt::PointingHandCursor);
    m_confirm->setIcon(ZlvAssets::pixmap(u"assets/account/images/fl_ic_medal_confirm.png"_s));
    m_confirm->setIconSize(kConfirmSize);
    m_confirm->setFixedSize(kConfirmSize);
    m_confirm->setStyleSheet(u"QToolButton { border: none; padding: 0; background: transparent; }"_s);
    // The confirm button's tap is its own: it wears the medal and sends no report.
    ZlvTap::takeDoubleClickAsOneTap(m_confirm);
    connect(m_confirm, &QToolButton::clicked, this, [this] {
        // m_viewModel is a QPointer and turns null if the view model is destroyed before the cell.
        if (m_viewModel)
            m_viewModel->wearMedal(m_medal);
    });

    m_badge = new QLabel(this);
    m_badge->setPixmap(ZlvAssets::pixmap(u"assets/account/images/fl_ic_medal_wearing.png"_s));
    m_badge->setScaledContents(true);
    m_badge->setFixedSize(kBadgeSize);

    m_name = new ZlvElidedLabel(this);
    m_name->setPixelSize(12);
    m_name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_name->setColor(QColor(0x33, 0x33, 0x33));

    setCursor(Qt::PointingHandCursor);
    refresh();
}

ZLVMedalCell::~ZLVMedalCell() = default;

// Picked wins over worn, and worn over the name, so exactly one of the three parts below the
// picture is shown: a medal both picked and worn has the button, not the badge.
void ZLVMedalCell::refresh() {
    const bool selected = m_medal->isSelected;
    const bool wearing = m_medal->isWearing.value_or(false);
    m_mask->setVisible(selected);
    m_confirm->setVisible(selected);
    m_badge->setVisible(!selected && wearing);
    m_name->setVisible(!selected && !wearing);
    m_name->setText(m_medal->name.value_or(QString()));
}

void ZLVMedalCell::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int side = width();
    m_picture->setGeometry(0, 0, side, side);
    m_mask->setGeometry(0, 0, side, side);
    const int below = side + kGap;
    // Centred by fixed width: in a cell 100 wide the button starts at x = 9 and the badge at x =
    // 25, both at y = 106.
    m_confirm->move((side - kConfirmSize.width()) / 2, below);
    m_badge->move((side - kBadgeSize.width()) / 2, below);
    m_name->setGeometry(0, below, side, qMax(0, height() - below));
}

void ZLVMedalCell::mousePressEvent(QMouseEvent *event) {
    m_tap.press(event);
}

void ZLVMedalCell::mouseReleaseEvent(QMouseEvent *event) {
    if (m_tap.release(event, rect()))
        tapped();
}

void ZLVMedalCell::tapped() {
    ZLVReportUtil().setPg(m_page).setTg(u"clickmedalitem"_s).setAr(m_medal->name.value_or(QString())).click();
    const Medal &medal = *m_medal;
    const bool wearing = medal.isWearing.value_or(false);
    // Comparing the optional with true fails when it is empty, so an unknown state skips this
    // branch and the == false test below alike. An owned medal that is already worn or picked goes
    // to the native side, so a second tap on a picked medal hands it over.
    if (medal.isGotted == true) {
        if (!wearing && !medal.isSelected) {
            if (m_viewModel)
                m_viewModel->onMedalSelect(m_medal);
            return;
        }
        handToNative();
        return;
    }
    if (medal.isGotted == false || wearing)
        handToNative();
    // Owned-ness unknown and not worn: the report was all.
}

void ZLVMedalCell::handToNative() const {
    MedalMessage message;
    message.body = m_medal;
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(ZLVNativeRouteUtils::getRoute(), message.toJson());
}
