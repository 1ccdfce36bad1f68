// Every form a menu item opens fits a 1366 x 768 screen with its title bar: each registered item is
// opened offscreen on an employer with an establishment, and every window it shows is measured and
// closed as it appears; questions are answered No, so nothing is written.
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/services/messages.h"
#include "tests/registries/auxiliary/shifts/shifts_fixture.h"

#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <set>

namespace {

constexpr int larguradatela = 1366;
constexpr int alturadatela = 768;
constexpr int barradetitulo = 30;

class RespondeNao : public MessageService {
public:
    void information(const QString&, const QString&) override {}
    bool question(const QString&, const QString&, bool) override { return false; }
    int buttonDialog(const QString&, QMessageBox::Icon, QMessageBox::StandardButtons, const QStringList&) override {
        return QMessageBox::Cancel;
    }
    bool textInput(const QString&, const QString&, QString&) override { return false; }
    void error(const QString&, const QString&, QWidget*) override {}
    void tone(int, int) override {}
};

class EveryForm : public ShiftTest {
protected:
    void TearDown() override {
        limparModulos();
        ShiftTest::TearDown();
    }
};

TEST_F(EveryForm, EveryFormOfTheMenuFitsTheScreenWithItsTitleBar) {
    limparModulos();
    registrarModulosDoMenu();
    RespondeNao respostas;
    MessageService* anterior = setMessageService(&respostas);
    QStringList grandes;
    int medidas = 0;
    QString item;
    std::set<QWidget*> vistas;
    QTimer fechar;
    fechar.setInterval(20);
    QObject::connect(&fechar, &QTimer::timeout, [&] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela) return;
        if (vistas.insert(janela).second) {
            ++medidas;
            const QSize t = janela->frameGeometry().size().expandedTo(janela->size());
            if (t.width() > larguradatela || t.height() + barradetitulo > alturadatela)
                grandes << QString("%1: %2 (%3 x %4)").arg(item, janela->windowTitle()).arg(t.width()).arg(t.height());
        }
        if (auto* d = qobject_cast<QDialog*>(janela))
            d->reject();
        else
            janela->close();
    });
    fechar.start();
    for (const QString& i : modulosRegistrados()) {
        if (i.contains("sair", Qt::CaseInsensitive)) continue;
        item = i;
        if (qEnvironmentVariableIsSet("REMVARA_FORMS_TRACE")) fprintf(stderr, "%s\n", qPrintable(i));
        abrirModuloDoItem(i);
        QApplication::processEvents();
    }
    fechar.stop();
    setMessageService(anterior);
    EXPECT_GE(medidas, 20); // the forms that open without a worker or a question answered Yes
    EXPECT_TRUE(grandes.isEmpty()) << grandes.join("\n").toStdString();
}

} // namespace
