// SPDX-License-Identifier: GPL-3.0-or-later
// The level's own recording on either level page: which one it has, and the
// buttons to add, hear and remove it. The window does the work.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class RecordingRow : public QWidget {
    Q_OBJECT
public:
    explicit RecordingRow(QWidget* parent = nullptr);

    // The recording file, or empty when the game's voice says the text.
    const QString& recording() const { return recording_; }
    void setRecording(const QString& file);
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

signals:
    void addRequested();
    void playRequested();
    void removeRequested();

private:
    QString recording_;
    QLabel* label_;
    QPushButton* add_;
    QPushButton* play_;
    QPushButton* remove_;
};
