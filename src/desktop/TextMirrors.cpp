/*
 * Mirrors edit fields, labels and memos. Sync writes the model's text and settings to the widget,
 * and typing goes back to the model inside UserAction. Both text editors compare before writing,
 * so a refresh that follows the user's own typing does not disturb the caret. Labels can also cut
 * their lines to the present width, which is done again whenever they are resized.
 */
#include "desktop/TextMirrors.h"
#include "toolkit/EditControls.h"
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

// Drops each "&" and keeps the character after it unexamined, so a doubled one survives once:
// "&File" gives "File", "A && B" gives "A & B", and a lone "&" at the end disappears.
QString WithoutMnemonic(const std::string& caption)
{
    QString in = ToQt(caption);
    QString out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '&' && i + 1 < in.size())
            ++i;
        else if (in[i] == '&')
            continue;
        out += in[i];
    }
    return out;
}

TEditMirror::TEditMirror(TEdit& edit, QWidget* parent)
    : TControlMirror(edit, new QLineEdit(parent)), m_edit(edit), m_line(static_cast<QLineEdit*>(Widget()))
{
    // textEdited is emitted for the user's edits but not for setText, so no Syncing check is
    // needed here.
    QObject::connect(m_line, &QLineEdit::textEdited,
                     [this](const QString& text) { UserAction([&] { m_edit.SetText(FromQt(text)); }); });
    Refresh();
}

void TEditMirror::Sync()
{
    QString text = ToQt(m_edit.Text());
    // setText moves the caret to the end and clears the undo history, so it is skipped when the
    // text already matches.
    if (m_line->text() != text)
        m_line->setText(text);
    m_line->setReadOnly(m_edit.ReadOnly());
}

namespace {

// A label that tells when its size changes, so that cut lines are cut anew.
class TResizedLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        if (OnResize)
            OnResize();
    }
};

// Every line of text cut in its middle to width.
QString ElidedLines(const QString& text, const QFontMetrics& metrics, int width)
{
    // elidedText treats its input as one line, so each line has to be cut by itself.
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideMiddle, width);
    return lines.join('\n');
}

} // namespace

TLabelMirror::TLabelMirror(TLabel& label, QWidget* parent)
    : TControlMirror(label, new TResizedLabel(parent)), m_labelControl(label), m_label(static_cast<QLabel*>(Widget()))
{
    // Sync starts again from the full caption, so a label that grows wider shows more of it rather
    // than a cut of the cut text.
    static_cast<TResizedLabel*>(m_label)->OnResize = [this] {
        if (m_labelControl.EllipsisPosition() == epPathEllipsis)
            Sync();
    };
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Refresh();
}

QSize TLabelMirror::PreferredSize() const
{
    QFontMetrics fm(m_label->font());
    // The huge box keeps the text from wrapping, so only the caption's own line breaks count. The
    // minimum of one font height below keeps an empty label a line tall.
    QSize text = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, m_label->text()).size();
    return QSize(text.width() + 2, std::max(text.height(), fm.height()) + 2);
}

int TLabelMirror::HeightForWidth(int w) const
{
    // Never less than the unwrapped height, whatever the width.
    return std::max(m_label->heightForWidth(w), PreferredSize().height());
}

void TLabelMirror::Sync()
{
    const bool cut = m_labelControl.EllipsisPosition() == epPathEllipsis;
    const QString text = WithoutMnemonic(m_labelControl.Caption());
    // Cut lines already fit the label's inner width, so wrapping is turned off for them. Other
    // labels wrap instead.
    m_label->setWordWrap(!cut);
    m_label->setText(cut ? ElidedLines(text, QFontMetrics(m_label->font()), m_label->contentsRect().width()) : text);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (m_labelControl.Alignment() == taCenter)
        horizontal = Qt::AlignHCenter;
    if (m_labelControl.Alignment() == taRightJustify)
        horizontal = Qt::AlignRight;
    m_label->setAlignment(horizontal | Qt::AlignVCenter);
}

TMemoMirror::TMemoMirror(TMemo& memo, QWidget* parent)
    : TControlMirror(memo, new QPlainTextEdit(parent)), m_memo(memo), m_text(static_cast<QPlainTextEdit*>(Widget()))
{
    QObject::connect(m_text, &QPlainTextEdit::textChanged, [this] {
        // Unlike QLineEdit's textEdited, textChanged is also emitted when Sync sets the text, so
        // that case must be filtered out.
        if (Syncing() || m_memo.ReadOnly())
            return;
        std::vector<std::string> lines;
        for (const QString& line : m_text->toPlainText().split('\n'))
            lines.push_back(FromQt(line));
        // Every edit replaces the whole list of lines, not just the changed one.
        UserAction([&] { m_memo.Lines().Assign(lines); });
    });
    Refresh();
}

void TMemoMirror::Sync()
{
    QStringList lines;
    for (const std::string& line : m_memo.Lines().Items())
        lines << ToQt(line);
    QString text = lines.join('\n');
    // setPlainText resets the caret and the undo history, so it runs only when the model's text
    // really differs.
    if (m_text->toPlainText() != text)
        m_text->setPlainText(text);
    m_text->setReadOnly(m_memo.ReadOnly());
    // ssBoth counts for both directions. The horizontal setting also decides wrapping: without
    // that bar, long lines wrap at the widget's width.
    bool vertical = m_memo.ScrollBars() == ssVertical || m_memo.ScrollBars() == ssBoth;
    bool horizontal = m_memo.ScrollBars() == ssHorizontal || m_memo.ScrollBars() == ssBoth;
    m_text->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}
