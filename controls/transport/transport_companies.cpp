#include "controls/transport/transport_companies.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

QString sqltransporte::tabela() {
    return "select * from sp_tabeladeetr (:emp, :mac)";
}
QString sqltransporte::novaempresa() {
    return "insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etrsub, etriti) "
           "values (:emp, gen_id (GEN_EMPTRA_ID, 1), 0, "
           ":mac, :nom, :sub, :iti) returning (etrcod) ";
}
QString sqltransporte::ultimalinha() {
    // Over every month: the table of a month shows the lines of earlier months too, and a number taken
    // again would put the new line over one of them.
    return "select coalesce (max (etrlin), 0) as ultimo from etr where etremp=:emp and etrcod=:cod";
}
QString sqltransporte::gravarlinha() {
    // The month is part of the match: a line kept in several months is written in the month typed only.
    return "update or insert into etr (etremp, etrcod, etrmac, etrnom, etrlin, etriti, etrvpa) "
           "values (:emp, :cod, :mac, :nom, :lin, :iti, :vpa) matching (etremp, etrcod, etrlin, etrmac) ";
}
QString sqltransporte::alterarempresa() {
    return "update etr set etrnom=:nom , etrsub=:sub where etremp=:emp and etrcod=:cod and "
           "etrmac=:mac and etrlin=0 ";
}
QString sqltransporte::linhaemuso() {
    return "select vtremp from vtr where vtremp=:emp and vtretr=:etr and vtrlin=:lin ";
}
QString sqltransporte::empresaemuso() {
    return "select vtremp from vtr where vtremp=:emp and vtretr=:etr ";
}
QString sqltransporte::excluirlinha() {
    // Every month of the line: the list shows its latest row up to the competence, so a line registered
    // in an earlier month would stay on it. No voucher uses it (the caller checked), in any month.
    return "delete from etr where etremp=:emp and etrcod=:cod and etrlin=:lin ";
}
QString sqltransporte::excluirempresa() {
    return "delete from etr where etremp=:emp and etrcod=:cod and etrmac=:mac";
}

int inserirempresatransporte(Connection& conexao, int emp, const QDate& mac, const QString& nome, int subsistema) {
    return runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(sqltransporte::novaempresa());
        q.setParam("emp", emp);
        q.setParam("mac", mac);
        q.setParam("nom", nome);
        q.setParam("sub", subsistema);
        q.setParam("iti", QString());
        q.exec();
        return int(q.field("etrcod").asInteger());
    });
}

int proximalinhatransporte(Connection& conexao, int emp, int cod) {
    Dataset q(conexao);
    q.setSql(sqltransporte::ultimalinha());
    q.setParam("emp", emp);
    q.setParam("cod", cod);
    q.open();
    const int ultimo = int(q.field("ultimo").asInteger());
    conexao.endRead();
    return ultimo + 1;
}

std::optional<Refusal> recusalinhatransporte(const LinhaTransporte& l) {
    if (l.empresa <= 0)
        return Refusal{"Empresa de Transporte Inexistente, Use [Ctrl+Ins] Para Cadastrar Empresas de Transporte",
                       "RXDBGrid1"};
    if (l.itinerario.trimmed().isEmpty()) return Refusal{"Informe o Itinerário da Linha", "vetriti"};
    if (l.passagem <= Money()) return Refusal{"Informe o Valor Unitário da Passagem", "vetrvpa"};
    return std::nullopt;
}

void gravarlinhatransporte(Connection& conexao, int emp, const QDate& mac, const LinhaTransporte& l) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(sqltransporte::gravarlinha());
        q.setParam("emp", emp);
        q.setParam("cod", l.empresa);
        q.setParam("mac", mac);
        q.setParam("nom", l.nome);
        q.setParam("lin", l.linha);
        q.setParam("iti", l.itinerario);
        q.setParam("vpa", l.passagem);
        q.exec();
    });
}

void alterarempresatransporte(Connection& conexao, int emp, int cod, const QDate& mac, const QString& nome,
                              int subsistema) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(sqltransporte::alterarempresa());
        q.setParam("nom", nome);
        q.setParam("sub", subsistema);
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.setParam("mac", mac);
        if (q.exec() > 0) return;
        // A company kept from an earlier month has no row in this one: the new name starts here.
        Dataset i(conexao);
        i.setSql("insert into etr (etremp, etrcod, etrlin, etrmac, etrnom, etrsub, etriti) "
                 "values (:emp, :cod, 0, :mac, :nom, :sub, :iti)");
        i.setParam("emp", emp);
        i.setParam("cod", cod);
        i.setParam("mac", mac);
        i.setParam("nom", nome);
        i.setParam("sub", subsistema);
        i.setParam("iti", QString());
        i.exec();
    });
}

bool transporteemuso(Connection& conexao, int emp, int cod, int linha) {
    Dataset q(conexao);
    q.setSql(linha > 0 ? sqltransporte::linhaemuso() : sqltransporte::empresaemuso());
    q.setParam("emp", emp);
    q.setParam("etr", cod);
    if (linha > 0) q.setParam("lin", linha);
    q.open();
    const bool usado = !q.isEmpty();
    conexao.endRead();
    return usado;
}

void excluirtransporte(Connection& conexao, int emp, int cod, int linha, const QDate& mac) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql(linha > 0 ? sqltransporte::excluirlinha() : sqltransporte::excluirempresa());
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        if (linha > 0)
            q.setParam("lin", linha);
        else
            q.setParam("mac", mac);
        q.exec();
    });
}
