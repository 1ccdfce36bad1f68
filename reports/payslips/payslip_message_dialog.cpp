/*
 * Edits the payslip message and the two greeting switches of one month in a modal dialog. The
 * constructor takes the month from mesdorecibo and builds the fields with their defaults; the
 * first showing loads the month's stored values over them, and gravar writes the fields back and
 * closes the dialog with accept. Reading and writing both go through the shared connection
 * dm->zco.
 */
#include "reports/payslips/payslip_message_dialog.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/services/messages.h"
#include "registries/legaltables/monthly_indices.h"
#include "reports/payslips/payslip_data.h"
#include "reports/payslips/payslip_form.h"

#include <QGridLayout>
#include <QPushButton>

Tfmensrec* fmensrec = nullptr;

namespace {
const char* const unidade = "umensrec";
}

Tfmensrec::Tfmensrec(QWidget* parent) : ModalForm("fmensrec", "  MENSAGEM DO RECIBO", parent) {
    setGlobal(fmensrec);
    mes = mesdorecibo;
    setSave([this] { gravar(); });
    auto* l = new QGridLayout(this);
    // The captions are replaced by position, so the field order of camposmensagemrecibo matters
    // here: the second message line at 1, the switches at 2 and 3.
    RecordFields campos = camposmensagemrecibo();
    campos[1].caption = "Mensagem Recibo de Pagamento (linha 2)";
    campos[2].caption = "Tempo de Trabalho";
    campos[3].caption = "Mês de Aniversário";
    // Field i starts at grid row i * 2, so 0 to 3 take rows 0, 2, 4 and 6; a fifth would land on
    // row 8, the button's.
    for (int i = 0; i < campos.size(); ++i)
        colocarcomlegenda(l, i * 2, 0, campos[i].caption, kit_.create(campos[i], this));
    mensagem1 = kit_.widget<TCampos>("mensagem1");
    mensagem2 = kit_.widget<TCampos>("mensagem2");
    ind_mtt = kit_.widget<TQzComboBox>("ind_mtt");
    ind_mda = kit_.widget<TQzComboBox>("ind_mda");
    // These choices stay when the month has no stored message, as primeiraExibicao then leaves the
    // fields alone.
    ind_mtt->setCurrentIndex(1);
    ind_mda->setCurrentIndex(1);
    BitBtn1 = new QPushButton("[F4] Gravar", this);
    BitBtn1->setObjectName("BitBtn1");
    l->addWidget(BitBtn1, 8, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfmensrec::gravar);
}

void Tfmensrec::primeiraExibicao() {
    if (!mes.isValid()) mes = atual().competenciaatual;
    try {
        const MensagemDoRecibo m = lermensagemdorecibo(dm->zco, mes);
        dm->zco.endRead();
        if (m.existe) {
            mensagem1->setText(m.mensagem1);
            mensagem2->setText(m.mensagem2);
            // A stored value other than 1 shows as index 0, and the next save writes that index.
            ind_mtt->setCurrentIndex(m.felicitartempo == 1 ? 1 : 0);
            ind_mda->setCurrentIndex(m.felicitaraniversario == 1 ? 1 : 0);
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    mensagem1->setFocus();
}

void Tfmensrec::gravar() {
    MensagemDoRecibo m;
    m.mensagem1 = mensagem1->text();
    m.mensagem2 = mensagem2->text();
    m.felicitartempo = ind_mtt->currentIndex();
    m.felicitaraniversario = ind_mda->currentIndex();
    try {
        gravarmensagemdorecibo(dm->zco, mes, m);
    } catch (const DatabaseError& e) {
        // Nothing was written: the user sees why and the program goes on.
        mostrarerro(e.message(), unidade, this);
        return;
    }
    accept();
}
