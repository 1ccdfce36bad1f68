/*
 * Runs the wait window that stays on screen during long operations. Creating a Tfsplash registers
 * it in fsplash; mensagemdeespera then changes its text and pumps the event loop, and fecharespera
 * deletes it. Since the window is modeless and the caller's loop holds the thread, the text is
 * repainted only when events are processed.
 */
#include "frame/services/wait_window.h"

#include "frame/core/colors.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>

// A QPointer, so it turns null by itself when the window is deleted elsewhere, for instance by its
// parent.
QPointer<Tfsplash> fsplash;

namespace {

constexpr int corEspera = 13627626;

Tfsplash* janelaDeEspera() {
    if (fsplash) return fsplash;
    // Reached when fsplash is null although a wait window still exists, as when a newer one took
    // over the pointer and was then freed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<Tfsplash*>(w)) return splash;
    return nullptr;
}

} // namespace

Tfsplash::Tfsplash(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("fsplash");
    setFixedSize(543, 251);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(corEspera));
    setPalette(palette);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 8, 527, 120);
    Image1->setAlignment(Qt::AlignCenter);
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) Image1->setPixmap(icon.pixmap(96, 96));

    auto* line = new QLabel("Folha de Pagamento - Controle de Ponto - Contabilidade", this);
    line->setGeometry(8, 136, 527, 24);
    line->setAlignment(Qt::AlignCenter);
    QFont bold = line->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    line->setFont(bold);

    auto* bevel = new QFrame(this);
    bevel->setGeometry(8, 170, 527, 4);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    Label1 = new QLabel("Carregando", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 184, 527, 56);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    // Centres the window on the area free of task bars. With 1920 x 1040 available at the origin,
    // the centres (959, 519) and (271, 125) put the corner at (688, 394).
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    fsplash = this;
}

void mensagemdeespera(const QString& texto) {
    // This check also guarantees that janelaDeEspera finds a window, which is why its result is
    // used without a null test.
    if (!formaberto<Tfsplash>()) return;
    Tfsplash* splash = janelaDeEspera();
    splash->Label1->setText(texto);
    // A window created and not yet shown is shown with its first text: the user sees what runs.
    if (!splash->isVisible()) splash->show();
    // Handlers of pending events run inside this call, so a caller must expect user input and
    // timers to be served in the middle of its loop.
    QCoreApplication::processEvents();
}

void mensagemselecao() {
    mensagemdeespera("Os Dados a Serem Enviados Estão em Processo de Seleção e Montagem, Aguarde!!!");
}

void fecharespera() {
    Tfsplash* splash = fsplash;
    // Cleared before the delete, so that code running during the destruction does not find the
    // dying window. With no window open, the delete of a null pointer does nothing.
    fsplash = nullptr;
    delete splash;
}

bool formaberto(const QMetaObject& classe) {
    // Hidden windows count too, because the list holds existing top-level widgets and not just
    // visible ones.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->metaObject()->inherits(&classe)) return true;
    return false;
}
