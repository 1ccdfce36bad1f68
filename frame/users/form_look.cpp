/*
 * Gives forms and grids their common colours and fonts, through widget palettes and Qt's font
 * substitution table.
 */
#include "frame/users/form_look.h"

#include "frame/app/main_window.h"
#include "frame/core/colors.h"

#include <QAbstractItemView>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <QToolTip>

void corDaJanelaPrincipal(QWidget* formulario) {
    QPalette p = formulario->palette();
    p.setColor(QPalette::Window,
               fprincip ? fprincip->palette().color(QPalette::Window) : colorFromBgr(corFormulario));
    formulario->setPalette(p);
    // A child widget does not paint its Window colour by itself, so the palette alone could leave
    // the form unchanged.
    formulario->setAutoFillBackground(true);
}

void aparenciaDaGrade(QAbstractItemView* grade, const char* fonte, int pixels) {
    QFont f(fonte);
    f.setPixelSize(pixels);
    grade->setFont(f);
    QPalette p = grade->palette();
    p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, QColor(Qt::darkBlue));
    grade->setPalette(p);
    // Other item views, such as trees, have no vertical header and keep their own row height.
    if (auto* tabela = qobject_cast<QTableView*>(grade)) tabela->verticalHeader()->setDefaultSectionSize(20);
}

void substituirFontesDasJanelas() {
    for (const char* face : {"Tahoma", "MS Sans Serif", "Microsoft Sans Serif", "Arial", "Verdana"})
        QFont::insertSubstitution(face, "Liberation Sans");
}
