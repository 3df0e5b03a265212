// SPDX-License-Identifier: GPL-3.0-or-later
// Every question the editor puts to the grown-up, behind one small interface:
// the program asks with dialogs, the window tests answer from a script, so
// no test ever waits on a person.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class Asker {
public:
    virtual ~Asker() = default;
    // A yes-or-no question; `yes` names what the yes button does.
    virtual bool confirm(QWidget* parent, const QString& text, const QString& details,
                         const QString& yes) = 0;
    // Something went wrong or was refused; the grown-up reads it and goes on.
    virtual void tell(QWidget* parent, const QString& text) = 0;
    // Empty when the grown-up cancels.
    virtual QStringList pictureFiles(QWidget* parent) = 0;
    virtual QString folder(QWidget* parent, const QString& title, const QString& start) = 0;
    virtual QString importFile(QWidget* parent) = 0;
    // A sound file for a level's recording; empty when the grown-up cancels.
    virtual QString recordingFile(QWidget* parent) = 0;
};

class DialogAsker : public Asker {
public:
    bool confirm(QWidget* parent, const QString& text, const QString& details,
                 const QString& yes) override;
    void tell(QWidget* parent, const QString& text) override;
    QStringList pictureFiles(QWidget* parent) override;
    QString folder(QWidget* parent, const QString& title, const QString& start) override;
    QString importFile(QWidget* parent) override;
    QString recordingFile(QWidget* parent) override;
};
