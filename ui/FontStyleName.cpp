// SPDX-License-Identifier: GPL-3.0-or-later
// Czech names for the style names fonts offer ("Bold Italic" is "Tučná kurzíva"), for the font chooser to show.
#include "ui/FontStyleName.h"

#include <QStringList>

#include <optional>

namespace {

// What a word of a style name says: a weight or width, said as an adjective of "písmo"; that nothing is special
// ("Regular"); or a slant, said as a noun.
enum class Says { Adjective, Plain, Slant };

struct StyleWord {
    const char* english;  // lower case, written together ("semibold" for "Semi Bold" and "SemiBold" alike)
    const char* czech;
    Says says = Says::Adjective;
};

// Fonts name their styles in these words: the usual weight and width classes, and the slants.
const StyleWord StyleWords[] = {
    {"thin", "tenké"},
    {"hairline", "vlasové"},
    {"extralight", "extra světlé"},
    {"ultralight", "extra světlé"},
    {"light", "světlé"},
    {"semilight", "polosvětlé"},
    {"demilight", "polosvětlé"},
    {"book", "knižní"},
    {"regular", "obyčejné", Says::Plain},
    {"normal", "obyčejné", Says::Plain},
    {"roman", "obyčejné", Says::Plain},
    {"medium", "střední"},
    {"semibold", "polotučné"},
    {"demibold", "polotučné"},
    {"demi", "polotučné"},
    {"bold", "tučné"},
    {"extrabold", "extra tučné"},
    {"ultrabold", "extra tučné"},
    {"black", "černé"},
    {"heavy", "těžké"},
    {"extrablack", "extra černé"},
    {"ultrablack", "extra černé"},
    {"ultracondensed", "nejvíce zúžené"},
    {"extracondensed", "velmi zúžené"},
    {"condensed", "zúžené"},
    {"semicondensed", "mírně zúžené"},
    {"narrow", "úzké"},
    {"semiexpanded", "mírně rozšířené"},
    {"expanded", "rozšířené"},
    {"extraexpanded", "velmi rozšířené"},
    {"ultraexpanded", "nejvíce rozšířené"},
    {"wide", "široké"},
    {"italic", "kurzíva", Says::Slant},
    {"oblique", "kurzíva", Says::Slant},
};

// The words of a style name, read from its letters alone, longest word first: "Condensed Bold Oblique",
// "BoldOblique" and "semi-bold" all split. Nothing when a stretch of it is no known word.
std::optional<QList<const StyleWord*>> styleWords(const QString& styleName)
{
    QString letters = styleName.toLower();
    letters.remove(u' ').remove(u'-').remove(u'_');
    QList<const StyleWord*> words;
    for (qsizetype at = 0; at < letters.size();) {
        const StyleWord* longest = nullptr;
        qsizetype longestSize = 0;
        for (const StyleWord& word : StyleWords)
            if (const QLatin1StringView english(word.english);
                english.size() > longestSize && QStringView(letters).sliced(at).startsWith(english)) {
                longest = &word;
                longestSize = english.size();
            }
        if (!longest)
            return std::nullopt;
        words.append(longest);
        at += longestSize;
    }
    if (words.isEmpty())
        return std::nullopt;
    return words;
}

// An adjective agreeing with "kurzíva": the hard endings turn feminine ("tučné" to "tučná"), the soft ones
// ("knižní") and the adverbs before them ("mírně") stay.
QString feminine(const QString& adjective)
{
    QStringList words = adjective.split(u' ');
    for (QString& word : words)
        if (word.endsWith(u'é'))
            word.back() = u'á';
    return words.join(u' ');
}

}  // namespace

QString czechStyleName(const QString& styleName)
{
    const std::optional<QList<const StyleWord*>> words = styleWords(styleName);
    if (!words)
        return styleName;
    bool slanted = false;
    QStringList adjectives;
    for (const StyleWord* word : *words) {
        if (word->says == Says::Slant)
            slanted = true;
        else if (word->says == Says::Adjective)
            adjectives.append(QString::fromUtf8(word->czech));
    }
    // "Regular" only says that nothing else is said: beside another word it adds nothing.
    if (adjectives.isEmpty() && !slanted)
        adjectives.append(QString::fromUtf8(words->first()->czech));
    if (slanted) {
        for (QString& adjective : adjectives)
            adjective = feminine(adjective);
        adjectives.append(QStringLiteral("kurzíva"));
    }
    QString czech = adjectives.join(u' ');
    czech.front() = czech.front().toUpper();
    return czech;
}
