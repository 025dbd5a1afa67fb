#pragma once
// Small conversions the window classes share: UTF-8 text to and from QString,
// and naming a widget where it is made (the window tests find widgets by name).
#include <QString>
#include <string>

namespace qz {

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
inline std::string S(const QString& text) { return text.toStdString(); }

template <typename T>
T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace qz
