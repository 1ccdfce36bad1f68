/*
 * Refreshes a worker's row of dme through a stored procedure and then opens the shared dataset
 * dm2->dados on it. The order matters: a select opened first would show the row as it was before
 * the refresh. Both steps take the same establishment, worker and month, so they can also be
 * called apart.
 */
#include "calc/engine/monthly_data.h"

#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/data/dataset.h"

QString sqlmensais::atualizardados() {
    return "execute procedure sp_dadosdofuncionario (:emp, :cod, :mac) ";
}

QString sqlmensais::dadosdomes() {
    return "select dmeudi, dmespd, dmesdm, funtfu, dmehpd, dmehrs, dmesph, funvco, dmedsr, dmesca, \n"
           "       dmespm, sinpms, sinvms, sinmms, sinmam, sindr1, sindr2, sindr3, sindr4, sinprs, \n"
           "       sinvrs, sinmrs, sintrs, dmecme, sinsmc, dmesph, dmepds, sincfd, sinvcc, sinmcc, \n"
           "       sintcc, dmesfa, dmeirf, sindis, funsin, fundap, funipq, funadm, fundem, funapo, \n"
           "       funanu, funbie, funtri, funqui, funcat, funcom, funpcc, functa, fundms, funmob, \n"
           "       funpag, funtcp, funvat, funvem, funcbc, funceb, funfgd, funpen, funper, funpin, \n"
           "       funpva, funvco, resapt, funcon, funcsi, funnot, funbno, funhat, funrcr, funalm, \n"
           "       funcmc, funcam, funtur, funvsv, funsvg, funame, funvam, funape, funbpe, tomtip, \n"
           "       resafa, resavp, resmcr, resmrc,rescau, resfpd, respag, funrpp, funaod, funvao, \n"
           "       dmemed, dmemme, resvrc, funrfe, sinsmc2, sinsmc3, sinsmc4, funnps, funcao, centro \n"
           "from dme \n"
           "where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
}

void atualizardadosmensais(int empresa, int funcionario, const QDate& mes) {
    Dataset q(dm->zco);
    q.setSql(sqlmensais::atualizardados());
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("mac", mes);
    q.exec();
}

// dm2->dados is shared, so opening it here drops the row that earlier code was reading; values
// still needed from that row must be copied out first.
void abrirdadosmensais(int empresa, int funcionario, const QDate& mes) {
    Dataset& dados = dm2->dados;
    dados.close();
    dados.setSql(sqlmensais::dadosdomes());
    dados.setParam("emp", empresa);
    dados.setParam("cod", funcionario);
    dados.setParam("mac", mes);
    dados.open();
}

// If the refresh throws, the second step is not reached and dm2->dados keeps the row and month it
// had before the call.
void carregardadosmensais(int empresa, int funcionario, const QDate& mes) {
    atualizardadosmensais(empresa, funcionario, mes);
    abrirdadosmensais(empresa, funcionario, mes);
}
