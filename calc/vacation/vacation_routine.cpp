#include "calc/vacation/vacation_routine.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/routines/number_routines.h"
#include "frame/services/messages.h"

namespace sqlferias {
QString calcular() {
    return "select naolocalizadas from calc_ferias (:emp, :cod, :mes, :per, :ipa, :fpa, :adiantamentodecimo, "
           ":dmemed, :dmemme, :funftr, :diasdeabono, :funpcc, :funcon, :funtfu, :tomtip, :pagamentoemdobro, "
           ":funpag, :dmeudi, :licencaremunerada, :funsin, :funrfe, :admissao, :iniciogozo, :fimgozo, "
           ":pagamento, :fimgozoferiados, :funmac, :mediaferiasinformada, :mediadecimoinformada, :dmesph, "
           ":dmespm, :dmespd, :diaslicenca, :diasgozo, :diasfaltas, :diastotais, :pisocategoria, :functa, "
           ":centro, :empregador, :competencia, :planocentro, :con) ";
}
QString valordosdias() {
    return "select fn_valordosdias (:valor, :diasdomes, :dias) as valor from rdb$database ";
}
QString esquecertotaisadiados() {
    return "execute procedure sp_esquecertotaisadiados ";
}
} // namespace sqlferias

namespace {
QVariant v(Money m) {
    return QVariant::fromValue(m);
}
} // namespace

Money valordosdias(Money valor, Money diasdomes, Money dias) {
    Dataset q(dm->zco);
    q.setSql(sqlferias::valordosdias());
    q.setParam("valor", v(valor));
    q.setParam("diasdomes", v(diasdomes));
    q.setParam("dias", v(dias));
    q.open();
    return q.field("valor").asMoney();
}

void mediasdeferias(const EntradasDasFerias& e) {
    Dataset q(dm->zco);
    q.setSql(sqlferias::calcular());
    q.setParam("emp", e.empresa);
    q.setParam("cod", e.funcionario);
    q.setParam("mes", e.mes);
    q.setParam("per", e.periodo);
    q.setParam("ipa", e.inicioaquisitivo);
    q.setParam("fpa", e.fimaquisitivo);
    q.setParam("adiantamentodecimo", e.adiantamentodecimo);
    q.setParam("dmemed", e.dmemed);
    q.setParam("dmemme", e.dmemme);
    q.setParam("funftr", e.funftr);
    q.setParam("diasdeabono", v(e.diasdeabono));
    q.setParam("funpcc", e.funpcc);
    q.setParam("funcon", e.funcon);
    q.setParam("funtfu", e.funtfu);
    q.setParam("tomtip", e.tomtip);
    q.setParam("pagamentoemdobro", e.pagamentoemdobro);
    q.setParam("funpag", e.funpag);
    q.setParam("dmeudi", v(e.dmeudi));
    q.setParam("licencaremunerada", e.licencaremunerada);
    q.setParam("funsin", e.funsin);
    q.setParam("funrfe", e.funrfe);
    q.setParam("admissao", e.admissao);
    q.setParam("iniciogozo", e.iniciogozo);
    q.setParam("fimgozo", e.fimgozo);
    q.setParam("pagamento", e.pagamento);
    q.setParam("fimgozoferiados", e.fimgozoferiados);
    q.setParam("funmac", e.funmac);
    q.setParam("mediaferiasinformada", v(e.mediaferiasinformada));
    q.setParam("mediadecimoinformada", v(e.mediadecimoinformada));
    q.setParam("dmesph", v(e.dmesph));
    q.setParam("dmespm", v(e.dmespm));
    q.setParam("dmespd", v(e.dmespd));
    q.setParam("diaslicenca", v(e.diaslicenca));
    q.setParam("diasgozo", v(e.diasgozo));
    q.setParam("diasfaltas", v(e.diasfaltas));
    q.setParam("diastotais", v(e.diastotais));
    q.setParam("pisocategoria", v(e.pisocategoria));
    q.setParam("functa", e.functa);
    q.setParam("centro", e.centro);
    q.setParam("empregador", atual().empregadoratual);
    q.setParam("competencia", atual().competenciaatual);
    q.setParam("planocentro", atual().planocentro);
    // The worker's condition as the engine's datasets hold it: it routes the items (rco for 95).
    q.setParam("con", int(dm2->funcionarios.field("funcon").asInteger()));
    try {
        q.open();
    } catch (const DatabaseError&) {
        // A failure leaves nothing waiting for the rest of the transaction: the items' totals the routine
        // deferred and the worker's values kept for them live in the transaction's context, which neither
        // the statement's undoing nor a savepoint's takes back (a handler in the routine would cost every
        // call a savepoint of its own). The routine's error is the one reported.
        try {
            Dataset limpar(dm->zco);
            limpar.setSql(sqlferias::esquecertotaisadiados());
            limpar.exec();
        } catch (const DatabaseError&) {
        }
        throw;
    }
    // A third whose pay item is missing from the catalogue was calculated at 0 %.
    for (const QString& item : q.field("naolocalizadas").asString().split(',', Qt::SkipEmptyParts))
        mensagem("Cálculos", "Verba " + numerocomzeros(4, 0, item.toInt()) + " -> Não Localizada");
}
