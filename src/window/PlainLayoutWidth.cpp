// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainLayoutWidth.h"

#include <QPlainTextDocumentLayout>

namespace {

// The layout's two private accessors, handed out by the friends below.
struct WidthMembers {
    using Getter = qreal (QPlainTextDocumentLayout::*)() const;
    using Setter = void (QPlainTextDocumentLayout::*)(qreal);
    friend Getter widthGetter(WidthMembers);
    friend Setter widthSetter(WidthMembers);
};

// An explicit instantiation is the one place the language lets a program
// name a private member; its template arguments are the two accessors, and
// its friends, defined once by the instantiation below, return them.
// Checked on Qt 6.4 (QPlainTextDocumentLayout::textWidth, setTextWidth);
// tst_textarea's rightAlignedLongLineStaysReachable fails if they change.
template <auto Getter, auto Setter>
struct WidthAccess {
    friend WidthMembers::Getter widthGetter(WidthMembers) { return Getter; }
    friend WidthMembers::Setter widthSetter(WidthMembers) { return Setter; }
};
template struct WidthAccess<&QPlainTextDocumentLayout::textWidth, &QPlainTextDocumentLayout::setTextWidth>;

} // namespace

qreal layoutWidth(const QPlainTextDocumentLayout *layout)
{
    return (layout->*widthGetter(WidthMembers{}))();
}

void setLayoutWidth(QPlainTextDocumentLayout *layout, qreal width)
{
    (layout->*widthSetter(WidthMembers{}))(width);
}
