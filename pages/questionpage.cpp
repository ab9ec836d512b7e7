/*
 * Builds a question page from its layout entry and its quiz row, and links the widgets to the
 * rules. On a press of the command button, the three option states are read into Picks and handed
 * to the rules, with this page acting as their PageEffects. The rules then call back to set the
 * mark label, open the next page through QuizPages and hide this one. Load resets the rules' miss
 * count, and markText loads the page before reading the label.
 */
#include "pages/questionpage.h"

#include "pages/quizpages.h"

namespace pages {

QuestionPage::QuestionPage(forms::Program& program, QuizPages& pages, quiz::PageId id)
    : forms::Page(program)
    , pages_(pages)
    , layout_(questionLayout(id))
    , rules_(quiz::quizRow(id))
{
    // The caption is the row's question number, for example "1" for Form1.
    setWindowTitle(QString::fromUtf8(rules_.row().number));
}

QString QuestionPage::markText()
{
    // Label2 is null until the controls are built, so the page is loaded before its text is read.
    ensureLoaded();
    return Label2->text();
}

void QuestionPage::buildControls()
{
    setClientSize(layout_.client);
    const QString name = QString::fromUtf8(quiz::pageName(layout_.page));

    Picture1 = new forms::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(layout_.picture.toPixels());
    // The picture resource is named after the page, for example :/pictures/Form3.bmp.
    Picture1->setPicture(forms::builtInBitmap(QStringLiteral(":/pictures/%1.bmp").arg(name)));

    for (int i = 0; i < quiz::optionCount; ++i) {
        options_[i] = new forms::OptionButton(this);
        options_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // Form1's first option sits at 840,480 twips, which is 56,32 pixels at 15 twips a pixel,
        // with a 17 by 17 pixel box from the 255-twip size.
        options_[i]->setGeometry(QRect(layout_.options[i].toPixels(), optionSize.toPixels()));
    }

    Command1 = new forms::CommandButton(QStringLiteral("Далее"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(forms::designFont(14.25));
    Command1->setGeometry(QRect(layout_.command.toPixels(), commandSize.toPixels()));
    bindClick(Command1, [this] { Command1_Click(); });

    Label2 = new forms::Label(forms::designFont(20.25, true), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(layout_.label.toPixels());
    if (!layout_.labelUsesSystemTextColor)
        Label2->setTextColor(Qt::black);

    applyStackingAndTabOrder();
}

void QuestionPage::applyStackingAndTabOrder()
{
    // raise puts a widget above its siblings, so raising from the bottom entry upward leaves the
    // first entry topmost.
    for (auto it = layout_.stackingTopFirst.rbegin(); it != layout_.stackingTopFirst.rend(); ++it)
        control(*it)->raise();

    const auto& tabs = layout_.tabOrder;
    // Links neighbours pair by pair, so all six controls form one tab sequence in the listed
    // order.
    for (std::size_t i = 1; i < tabs.size(); ++i)
        setTabOrder(control(tabs[i - 1]), control(tabs[i]));
    // Controls that take no tab focus are passed over, and the focus lands on the first one in tab
    // order that does.
    for (Control which : tabs) {
        if (control(which)->focusPolicy() & Qt::TabFocus) {
            control(which)->setFocus();
            break;
        }
    }
}

QWidget* QuestionPage::control(Control which) const
{
    switch (which) {
    case Control::Picture1: return Picture1;
    case Control::Option1: return options_[0];
    case Control::Option2: return options_[1];
    case Control::Option3: return options_[2];
    case Control::Command1: return Command1;
    case Control::Label2: return Label2;
    }
    return nullptr;
}

void QuestionPage::Load()
{
    rules_.Load();
}

void QuestionPage::Command1_Click()
{
    // Value-initialised, so every pick starts false.
    quiz::Picks picked{};
    for (int i = 0; i < quiz::optionCount; ++i)
        picked[i] = options_[i]->isChecked();
    // During this call the rules may open the next page and hide this one.
    rules_.PressNext(picked, *this);
}

void QuestionPage::setMarkText(const std::string& text)
{
    Label2->setText(QString::fromStdString(text));
}

void QuestionPage::openPage(quiz::PageId page)
{
    pages_.page(page).Show();
}

void QuestionPage::hideThisPage()
{
    pages_.page(layout_.page).Hide();
}

}  // namespace pages
