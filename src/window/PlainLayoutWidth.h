// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QPlainTextDocumentLayout;

// The width QPlainTextDocumentLayout lays its lines out in. The layout keeps
// it private for QPlainTextEdit, which sets it to the view's width; the text
// area widens it for right-aligned, unwrapped text (see TextArea).
qreal layoutWidth(const QPlainTextDocumentLayout *layout);
void setLayoutWidth(QPlainTextDocumentLayout *layout, qreal width);
