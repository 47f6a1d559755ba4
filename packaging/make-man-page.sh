#!/bin/sh
# Builds a manual page from its scdoc source, with the tab captions and their
# controls taken from the tool itself, so that the page follows the program.
#   make-man-page.sh TONALUX-CLI SOURCE.scd.in PAGE.1
set -eu
cli=$1 source=$2 page=$3

listing=$(mktemp)
trap 'rm -f "$listing" "$listing.tabs" "$listing.list"' EXIT
"$cli" --list-tabs > "$listing.tabs"
while IFS= read -r tab; do
  "$cli" --list-controls "$tab" | sed "s/^/$tab	/"
done < "$listing.tabs" > "$listing"

# scdoc marks emphasis with * and _ and takes \ as an escape.
awk -F '\t' -v tabs="$(wc -l < "$listing.tabs")" '
  function esc(s) { gsub(/\\/, "\\\\", s); gsub(/\*/, "\\*", s); gsub(/_/, "\\_", s); return s }
  function item(name, kind, value, items) {
    line = "- *" esc(name) "* (" kind "): " (value == "" ? "empty" : "*" esc(value) "*")
    if (items != "") line = line "; one of " esc(items)
    return line
  }
  { order[++n] = $0; seen[$2]++ }
  END {
    # Controls that every tab lists are the window'"'"'s own, shown once.
    current = ""
    for (i = 1; i <= n; i++) {
      split(order[i], f, "\t")
      if (seen[f[2]] == tabs) { common[f[2]] = item(f[2], f[3], f[4], f[5]); if (!(f[2] in at)) at[f[2]] = ++nc; names[at[f[2]]] = f[2]; continue }
      if (f[1] != current) { if (current != "") print ""; print "## " f[1]; print ""; current = f[1] }
      print item(f[2], f[3], f[4], f[5])
    }
    print ""
    print "## Every tab"
    print ""
    for (i = 1; i <= nc; i++) print common[names[i]]
  }' "$listing" > "$listing.list"

tab_list=$(sed 's/.*/- "&"/' "$listing.tabs")
awk -v sections="$listing.list" -v list="$tab_list" '
  /^@TABS@$/ { while ((getline line < sections) > 0) print line; next }
  /^@TAB_LIST@$/ { print list; next }
  { print }' "$source" | scdoc > "$page"
