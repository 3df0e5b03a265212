// SPDX-License-Identifier: GPL-3.0-or-later
// The level's own recording on either level page: which one it has, and the
// buttons to add, hear and remove it. The window does the work.
#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class RecordingRow;
}

class RecordingRow : public QWidget {
    Q_OBJECT
public:
    explicit RecordingRow(QWidget* parent = nullptr);
    ~RecordingRow() override;

    // The recording file, or empty when the game's voice says the text.
    const QString& recording() const { return recording_; }
    void setRecording(const QString& file);
    QPushButton* addButton() const;
    QPushButton* removeButton() const;

signals:
    void addRequested();
    void playRequested();
    void removeRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::RecordingRow> ui_;
    QString recording_;
};
