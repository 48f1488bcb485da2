#pragma once

#include <QByteArray>

#include <initializer_list>

// Wire bytes written as numbers and characters, e.g. bytes({7, 6, 'l', 'i', 's', 't', 'e', 'n'}).
inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}
