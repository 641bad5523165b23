#pragma once

// The base of every form of the module: a dialog that shows modally through the modal seam,
// asks FormCloseQuery before it closes (whatever closes it: a button, Esc, the window's
// close box, a modal result), previews keys before the focused control (KeyPreview), and
// carries context menus whose shortcuts work in the whole form.

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include "ui/Texto.h"

class QAction;
class QKeyEvent;
class QMenu;

// Where a form opens.
enum class TPosition { Designed, ScreenCenter };

// What Enter does when the form previews keys (outside a plain data grid, where it always
// moves to the next column).
enum class TEnterRule {
    None,         // nothing: Enter goes to the control
    NextControl,  // moves to the next control, also from a memo
    KeepMemo,     // moves to the next control; in a memo it breaks the line
    Quiet,        // as NextControl, but a value refused on the way is not reported and
                  // nothing happens when no control has the focus
};

class TForm : public QDialog {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Shows the form modally and gives its modal result.
    int ShowModal();
    // Closes the form as its close box does; a modal form then gives mrCancel.
    void Close();
    int ModalResult() const { return result(); }
    // Ends the form with `result`, after FormCloseQuery agrees.
    void SetModalResult(int result);

    QString Caption() const { return windowTitle(); }
    // The window's title, again in each language it is shown in.
    void SetCaption(const TTexto& caption) { ui::Traduz(this, "windowTitle", caption); }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value);
    QWidget* ActiveControl() const { return focusWidget(); }
    // Moves the focus to the next control in tab order (the previous one with false).
    void SelectNext(bool forward = true) { focusNextPrevChild(forward); }
    // Whether showing the form runs FormShow; a form can take its show handler away.
    bool ShowHandlerInstalled() const { return showHandler_; }
    void SetShowHandlerInstalled(bool value) { showHandler_ = value; }

    // A context menu of the form. Its items' shortcuts work anywhere in the form.
    QMenu* NewPopupMenu(const QString& name);
    QAction* AddMenuItem(QMenu* menu, const QString& name, const TTexto& caption,
                         const QKeySequence& shortcut = {});
    QAction* AddMenuSeparator(QMenu* menu, const QString& name);
    // The menu that a right click on the form shows.
    void SetPopupMenu(QMenu* menu);
    QMenu* PopupMenu() const { return popupMenu_; }

    void done(int result) override;
    void reject() override;

protected:
    // The form's handlers. An error raised in them goes to the application's handler.
    // FormShow and FormActivate run when the program shows the form, not when the window
    // system shows it again (a restored minimised window).
    virtual void FormShow() {}
    virtual void FormActivate() {}
    // False (or an error) keeps the form open.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}
    // A key pressed anywhere in the form, before its control (with KeyPreview on). True
    // swallows it.
    virtual bool FormKeyPress(QKeyEvent* event);
    // The Enter rules of the dialog bases; true when the key was swallowed.
    bool ApplyEnterRule(QKeyEvent* event, TEnterRule rule);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPosition position_ = TPosition::Designed;
    bool keyPreview_ = false;
    bool filtering_ = false;
    bool closing_ = false;
    bool placed_ = false;
    bool showHandler_ = true;
    QMenu* popupMenu_ = nullptr;
};
