// Readable GoogleTest messages for Qt values.
#ifndef TALLYVANE_TESTS_SUPPORT_QT_PRINTERS_H_
#define TALLYVANE_TESTS_SUPPORT_QT_PRINTERS_H_

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must sit in the same
// namespace as the Qt types, including when Qt is built inside a namespace of its own.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(", ").toStdString() << ']';
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
  *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << s.width() << 'x' << s.height();
}
// Size comes first, then the top-left corner: QRect(5, 6, 30, 40) prints as 30x40 at (5, 6).
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << 'x' << r.height() << " at (" << r.x() << ", " << r.y()
      << ')';
}
QT_END_NAMESPACE

#endif  // TALLYVANE_TESTS_SUPPORT_QT_PRINTERS_H_
