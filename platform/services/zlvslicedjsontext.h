#pragma once

#include "platform/core/zlvjson.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A console line that ends in the compact text of a large JSON value (ZlvJsonText::compact, the
// same characters), written out a few milliseconds at a time from the event loop, so a line that
// carries a whole page of data never holds the loop for long. The line is built as the text it
// will be printed as: `done` gets `lead` followed by the value's text once it is complete, with no
// large copy left to make. Nothing happens when `context` goes first. `owner` keeps `value` alive
// until then. (No signals: the library this lives in is not moc-processed.)
class ZlvSlicedJsonText final : public QObject {
public:
    using Done = std::function<void(const QString &line)>;
    // The time one turn of the loop may spend writing.
    static constexpr int kSliceMs = 1;

    static void compact(const QString &lead, const ZlvJson &value, std::shared_ptr<const void> owner,
                        QObject *context, Done done);

private:
    struct Piece {
        std::string prefix;
        const ZlvJson *value = nullptr;
    };
    ZlvSlicedJsonText(const QString &lead, const ZlvJson &value, std::shared_ptr<const void> owner,
                      QObject *context, Done done);
    void add(const ZlvJson &value, std::string prefix, int depth);
    void writeSlice();

    std::shared_ptr<const void> m_owner;
    Done m_done;
    std::vector<Piece> m_pieces;
    std::size_t m_next = 0;
    QString m_line;
};
