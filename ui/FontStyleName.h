// SPDX-License-Identifier: GPL-3.0-or-later
// Czech names for the style names fonts offer ("Bold Italic" is "Tučná kurzíva"), for the font chooser to show.
#pragma once

#include <QString>

// The style as a Czech player reads it: weights and widths as adjectives of the font, a slant as "kurzíva" with
// the adjectives agreeing with it. A name with any word outside the common weights, widths and slants is returned
// as it is, so that no name comes out half translated.
QString czechStyleName(const QString& styleName);
