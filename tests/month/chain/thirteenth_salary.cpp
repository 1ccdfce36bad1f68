// The 13th salary's two instalments after the office's month, through the program's own routines: the
// competences opened, the month's data carried by "CRIAR DADOS DO MÊS", the calculation control's runs of
// the payroll and of each instalment.
#include "tests/month/chain/thirteenth_salary.h"

#include "calc/monthly/calculation_control.h"
#include "controls/financial/automatic_record.h"
#include "frame/app/current_establishment.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"

void abrircompetencia(MesDoEscritorio& m, const QDate& mes) {
    m.competencia = mes;
    atual().competenciaatual = mes;
    m.abrirmes();
    EXIGIR(carregarempresa(false)) << "the establishment of " << mes.toString("MM/yyyy").toStdString();
    const int criados = runWrite(m.tdm.zco, [&] { return criardadosdomes(mes); });
    EXIGIR(criados == m.codigos.size()) << "the month's data of " << criados << " of " << m.codigos.size()
                                        << " workers created in " << mes.toString("MM/yyyy").toStdString();
}

void calcularotipo(MesDoEscritorio& m, int tipo) {
    atual().tipodecalculo = tipo;
    atual().modulochamador = tipo;
    abrirfuncionarios(dm2->funcionarios, tipo, {}, m.empresa, m.competencia);
    const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, tipo, true, {});
    atual().tipodecalculo = 1;
    atual().modulochamador = 1;
    EXIGIR(e.contador == m.codigos.size())
        << "kind " << tipo << " of " << m.competencia.toString("MM/yyyy").toStdString() << ": calculated "
        << e.contador << " of " << m.codigos.size() << " workers";
}

void pagarnovembro(MesDoEscritorio& m) {
    abrircompetencia(m, QDate(2025, 11, 1));
    calcularotipo(m, 1);
    calcularotipo(m, primeiraparcela);
}

void pagardezembro(MesDoEscritorio& m) {
    abrircompetencia(m, QDate(2025, 12, 1));
    calcularotipo(m, 1);
    calcularotipo(m, segundaparcela);
}
