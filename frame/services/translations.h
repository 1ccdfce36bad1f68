#pragma once

class QApplication;

// Qt's own texts (standard buttons, context menus) in Portuguese, and the Brazilian locale with the
// decimal comma for numbers and dates. False when Qt's translation file is missing (the texts stay in
// English; the locale is set all the same). Installing twice does nothing more.
bool instalarTraducoes(QApplication& app);
