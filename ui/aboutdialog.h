// The About window: product name, version and the maker, whose name opens
// the maker's web page.
#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    Ui::AboutDialog* ui;

    void Label4MouseEnter();
    void Label4MouseLeave();
    void Label4Click();
    void Button1Click() { hide(); }

protected:
    void showEvent(QShowEvent* event) override;
};

// Centres a secondary window over its parent window.
void centreOverParent(QWidget* window);
