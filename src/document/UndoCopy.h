#pragma once

#include <QObject>
#include <QString>

// The one-level undo copy ("recup"): the whole text as it was before the
// last insertion that found the text not empty. Not a visible control.
class UndoCopy : public QObject
{
    Q_OBJECT
public:
    explicit UndoCopy(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("recup"));
    }
    const QString &text() const { return text_; }
    void setText(const QString &text) { text_ = text; }
    bool isEmpty() const { return text_.isEmpty(); }

private:
    QString text_;
};
