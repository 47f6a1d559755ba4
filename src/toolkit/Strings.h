#pragma once
// TStrings: the item list of list-like controls. The owner learns of every change.
#include <functional>
#include <string>
#include <vector>

class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return static_cast<int>(m_items.size()); }
    // Item i; throws Exception "List index out of bounds (i)" when i is not an item.
    const std::string& operator[](int i) const;
    const std::string& Strings(int i) const { return (*this)[i]; }
    void SetString(int i, const std::string& s);
    int Add(const std::string& s);
    void Insert(int i, const std::string& s);
    void Delete(int i);
    void Clear();
    // Index of the first item equal to s, or -1.
    int IndexOf(const std::string& s) const;
    void Assign(const std::vector<std::string>& items);
    const std::vector<std::string>& Items() const { return m_items; }

    // Set by the owning control.
    std::function<void()> OnChange;

private:
    void CheckIndex(int i, int count) const;
    void Changed();
    std::vector<std::string> m_items;
};
