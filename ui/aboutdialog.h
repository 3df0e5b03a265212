// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: product name, version and the maker, whose name opens
// the maker's web page. Its controls are built when it is first shown (or
// first asked for), so that they cost nothing at start-up.
#pragma once

#include <QDialog>

class QLabel;

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // The maker's name lights up under the pointer and opens the web page.
    void highlightMaker(bool on);
    void openMakerPage();

    // Builds the controls before the window first shows, so they show with it.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The controls, built on first use.
    Ui::AboutDialog* ui();
    void build();
    // The texts set here rather than by the form, in the language of the moment.
    void retranslate();

    Ui::AboutDialog* ui_ = nullptr;
    QLabel* credits_ = nullptr;
};
