/*
 * Holds the strings in a vector and reports edits through one callback. Members that take an index
 * check it before touching the vector, and edits call Changed after the vector is updated, so
 * OnChange sees the new contents.
 */
#include "toolkit/Strings.h"
#include "core/Errors.h"
#include <algorithm>

void TStrings::CheckIndex(int i, int count) const
{
    if (i < 0 || i >= count)
        throw Exception("List index out of bounds (" + std::to_string(i) + ")");
}

void TStrings::Changed()
{
    if (OnChange)
        OnChange();
}

const std::string& TStrings::operator[](int i) const
{
    CheckIndex(i, Count());
    return m_items[static_cast<std::size_t>(i)];
}

void TStrings::SetString(int i, const std::string& s)
{
    CheckIndex(i, Count());
    m_items[static_cast<std::size_t>(i)] = s;
    Changed();
}

int TStrings::Add(const std::string& s)
{
    m_items.push_back(s);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int i, const std::string& s)
{
    // One more than Count() is passed because the end is a valid place: index 3 in a list of 3
    // appends.
    CheckIndex(i, Count() + 1);
    m_items.insert(m_items.begin() + i, s);
    Changed();
}

void TStrings::Delete(int i)
{
    CheckIndex(i, Count());
    m_items.erase(m_items.begin() + i);
    Changed();
}

void TStrings::Clear()
{
    // Clearing an empty list does not call OnChange.
    if (m_items.empty())
        return;
    m_items.clear();
    Changed();
}

int TStrings::IndexOf(const std::string& s) const
{
    auto it = std::find(m_items.begin(), m_items.end(), s);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void TStrings::Assign(const std::vector<std::string>& items)
{
    m_items = items;
    Changed();
}
