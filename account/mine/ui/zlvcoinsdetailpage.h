#pragma once

#include <QWidget>

#include <memory>

class QScrollArea;
class ZLVCoinsDetailViewModel;
struct ZlvZelvoCoinsDetailListModel;

// The coin records page (route "zelvocoinsdetail"): the balance, three server-configured buttons
// and the coin records in three tabs (all, income, expense).
class ZLVCoinsDetailPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kPageName = QStringLiteral("ZLVCoinsDetailPage");

    explicit ZLVCoinsDetailPage(QWidget *parent = nullptr);
    ~ZLVCoinsDetailPage() override;

    [[nodiscard]] ZLVCoinsDetailViewModel *viewModel() const { return m_viewModel.get(); }
    // The amount a record row shows: nothing for a record without a variate.
    [[nodiscard]] static QString shownVariate(const QString &variate, bool hasVariate);

private:
    void rebuild();
    [[nodiscard]] QWidget *buildBody();
    [[nodiscard]] QWidget *buildRecordsBox();
    [[nodiscard]] static QWidget *buildRecordRow(const ZlvZelvoCoinsDetailListModel &record);

    std::unique_ptr<ZLVCoinsDetailViewModel> m_viewModel;
    QScrollArea *m_scroll = nullptr;
};
