#include "platform/services/zlvslicedjsontext.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {
std::string dumped(const ZlvJson &value) {
    return value.dump(-1, ' ', false, ZlvJson::error_handler_t::replace);
}

// A value below the page's blocks with more members than this (a block's cards) is split into its
// members too, so that no piece is long.
constexpr std::size_t kSlicedWholeMembers = 64;
} // namespace

void ZlvSlicedJsonText::compact(const QString &lead, const ZlvJson &value, std::shared_ptr<const void> owner,
                                QObject *context, Done done) {
    // Parented to the context: it goes with it, and deletes itself when the text is done.
    new ZlvSlicedJsonText(lead, value, std::move(owner), context, std::move(done));
}

ZlvSlicedJsonText::ZlvSlicedJsonText(const QString &lead, const ZlvJson &value,
                                     std::shared_ptr<const void> owner, QObject *context, Done done)
    : QObject(context)
    , m_owner(std::move(owner))
    , m_done(std::move(done))
    , m_line(lead) {
    add(value, {}, 0);
    QTimer::singleShot(0, this, &ZlvSlicedJsonText::writeSlice);
}

void ZlvSlicedJsonText::add(const ZlvJson &value, std::string prefix, int depth) {
    // The members of the value and of its members (a page's blocks), and of any longer list below
    // them, are pieces of their own; the compact text is their texts joined by the JSON punctuation.
    if (!value.is_structured() || value.empty() || (depth >= 2 && value.size() <= kSlicedWholeMembers)) {
        m_pieces.push_back({std::move(prefix), &value});
        return;
    }
    const bool object = value.is_object();
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        std::string head = first ? std::move(prefix) + (object ? '{' : '[') : std::string(1, ',');
        if (object)
            head += dumped(ZlvJson(it.key())) + ':';
        add(*it, std::move(head), depth + 1);
        first = false;
    }
    m_pieces.push_back({std::string(1, object ? '}' : ']'), nullptr});
}

void ZlvSlicedJsonText::writeSlice() {
    QElapsedTimer clock;
    clock.start();
    // Every piece is whole UTF-8 (the writer replaces what is not), so a slice's text turns into
    // the line's characters on its own.
    std::string text;
    while (m_next < m_pieces.size() && clock.elapsed() < kSliceMs) {
        const Piece &piece = m_pieces[m_next++];
        text += piece.prefix;
        if (piece.value)
            text += dumped(*piece.value);
    }
    m_line += QString::fromUtf8(text);
    if (m_next < m_pieces.size()) {
        QTimer::singleShot(0, this, &ZlvSlicedJsonText::writeSlice);
        return;
    }
    const Done done = std::move(m_done);
    const QString line = std::move(m_line);
    deleteLater();
    if (done)
        done(line);
}
