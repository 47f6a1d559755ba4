/*
 * Holds the setters of the text controls and the two-way link between a memo's text and its lines.
 * A change on either side rebuilds the other, and m_syncing marks the rebuild so that its own
 * notification does not start another round.
 */
#include "toolkit/EditControls.h"

void TEdit::SetReadOnly(bool readOnly)
{
    ChangeState(m_readOnly, readOnly);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    ChangeState(m_alignment, alignment);
}

void TLabel::SetEllipsisPosition(TEllipsisPosition position)
{
    ChangeState(m_ellipsis, position);
}

TMemo::TMemo()
{
    m_lines.OnChange = [this] { LinesChanged(); };
}

void TMemo::TextChanged()
{
    if (m_syncing)
        return;
    std::vector<std::string> lines;
    const std::string& text = Text();
    std::size_t start = 0;
    // A final newline adds no empty line: "a\r\nb\n" gives "a" and "b", and an empty text gives no
    // lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    m_syncing = true;
    m_lines.Assign(lines);
    m_syncing = false;
}

void TMemo::LinesChanged()
{
    // While the lines are being filled from the text, joining them back would replace that text
    // and lose its final newline.
    if (m_syncing) {
        Changed();
        return;
    }
    std::string text;
    for (int i = 0; i < m_lines.Count(); ++i)
        text += (i ? "\n" : "") + m_lines[i];
    m_syncing = true;
    SetText(text);
    m_syncing = false;
    Changed();
}

void TMemo::SetReadOnly(bool readOnly)
{
    ChangeState(m_readOnly, readOnly);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    ChangeState(m_scrollBars, scrollBars);
}
