#pragma once

#include "platform/core/zlvjson.h"

#include <QLatin1String>
#include <QString>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>

struct Child;

// The view model of one section: heading, "more" link, source record and template key. A plain
// object, not a change notifier. Sections of different card types share one list through this
// class; ZLVGlobalSectionViewModel<Item> adds the typed cards.
//
// Every class reports its kind tag, its own class name written out (never a compiler type
// name): a subclass overrides kindTag() with its own kKindTag, so pages that compare kind tags
// match one exact class.
class ZLVGlobalSectionViewModelBase {
public:
    using Json = ZlvJson;
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionViewModelBase"};

    // `typeId` is the block's type id, already checked to be an integer (see typeIdOf) and not
    // kept. `body` is the source record: for a page block a std::shared_ptr<const Child> that
    // shares ownership of the page data; other sections store their own source by value or by
    // shared pointer.
    ZLVGlobalSectionViewModelBase(std::int64_t typeId, QString templateKey, std::any body);
    virtual ~ZLVGlobalSectionViewModelBase();
    ZLVGlobalSectionViewModelBase(const ZLVGlobalSectionViewModelBase &) = delete;
    ZLVGlobalSectionViewModelBase &operator=(const ZLVGlobalSectionViewModelBase &) = delete;

    // The type id of a block when it is a JSON integer; nothing otherwise (missing reads "", a
    // text or a number with a fraction part): such a block cannot become a section.
    [[nodiscard]] static std::optional<std::int64_t> typeIdOf(const ZlvJson &typeId);
    [[nodiscard]] static std::optional<std::int64_t> typeIdOf(const Child &block);

    [[nodiscard]] virtual QString kindTag() const { return kKindTag; }

    [[nodiscard]] const std::optional<QString> &title() const { return m_title; }
    void setTitle(std::optional<QString> title) { m_title = std::move(title); }
    [[nodiscard]] const std::optional<QString> &jumpUrl() const { return m_jumpUrl; }
    void setJumpUrl(std::optional<QString> jumpUrl) { m_jumpUrl = std::move(jumpUrl); }
    [[nodiscard]] const std::optional<QString> &moreLabel() const { return m_moreLabel; }
    void setMoreLabel(std::optional<QString> moreLabel) { m_moreLabel = std::move(moreLabel); }
    [[nodiscard]] const QString &templateKey() const { return m_templateKey; }
    [[nodiscard]] const std::any &body() const { return m_body; }

    // The body as a T, whether it was stored as a T or as a shared pointer to one; nullptr when
    // it is something else.
    template <typename T> [[nodiscard]] const T *bodyAs() const {
        if (const auto *value = std::any_cast<T>(&m_body))
            return value;
        if (const auto *shared = std::any_cast<std::shared_ptr<const T>>(&m_body))
            return shared->get();
        if (const auto *shared = std::any_cast<std::shared_ptr<T>>(&m_body))
            return shared->get();
        return nullptr;
    }

    // The number of cards; 0 for a view model without a card type.
    [[nodiscard]] virtual qsizetype itemCount() const { return 0; }

private:
    std::optional<QString> m_title;
    std::optional<QString> m_jumpUrl;
    std::optional<QString> m_moreLabel;
    QString m_templateKey;
    std::any m_body;
};
