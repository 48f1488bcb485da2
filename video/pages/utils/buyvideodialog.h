#pragma once

#include "platform/core/zlvplatform.h"
#include "platform/json/zlvnumber.h"
#include "video/pages/model/paidvideopaymentinfo.h"

#include <QWidget>

class QLabel;
class QPushButton;
class VideoDetailVM;
struct ZelvoBi;

// The coin purchase dialog of a knowledge video: the price, the coins the user has on this
// platform with a recharge button, and "提交支付", which places the order when the coins cover
// the price. It closes itself with the order's answer (a JSON bool) or without a result.
class BuyVideoDialog final : public QWidget {
    Q_OBJECT
public:
    BuyVideoDialog(const PaidVideoPaymentInfo &paymentInfo, const ZelvoBi &zelvoBi, VideoDetailVM &viewModel,
                   QWidget *parent = nullptr);

    // The coins that count on `platform`: Android's, iOS's, or elsewhere the larger of both.
    [[nodiscard]] static ZlvNumber balanceFor(const ZelvoBi &zelvoBi, ZlvPlatformKind platform);
    // Coins equal to the price are enough; an unknown price never is.
    [[nodiscard]] static bool isEnough(const ZlvNumber &balance, const PaidVideoPaymentInfo &paymentInfo);

    [[nodiscard]] bool enough() const { return m_enough; }
    [[nodiscard]] QLabel *priceLabel() const { return m_price; }
    [[nodiscard]] QLabel *remainderLabel() const { return m_remainder; }
    [[nodiscard]] QPushButton *rechargeButton() const { return m_recharge; }
    [[nodiscard]] QPushButton *submitButton() const { return m_submit; }

private:
    void recharge();
    void submit();

    VideoDetailVM &m_viewModel;
    ZlvNumber m_balance;
    bool m_enough;
    bool m_ordering = false;
    QLabel *m_price;
    QLabel *m_remainder;
    QPushButton *m_recharge;
    QPushButton *m_submit;
};
