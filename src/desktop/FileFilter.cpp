#include "desktop/FileFilter.h"
#include "desktop/ControlMirror.h"
#include <QRegularExpression>

QStringList QtNameFilters(const std::vector<TFilterEntry>& entries)
{
    // A description may already name its patterns in parentheses; Qt reads the
    // last parenthesised group, so it is replaced by the full list.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList filters;
    for (const TFilterEntry& entry : entries) {
        QStringList patterns;
        for (const std::string& pattern : entry.Patterns) {
            QString p = ToQt(pattern).trimmed();
            for (const QString& variant : {p, p.toUpper()})
                if (!variant.isEmpty() && !patterns.contains(variant))
                    patterns << variant;
        }
        if (patterns.isEmpty())
            continue;
        QString description = ToQt(entry.Description).remove(trailingPatterns).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
    }
    return filters;
}
