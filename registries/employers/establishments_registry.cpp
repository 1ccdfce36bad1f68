#include "registries/employers/establishments_registry.h"

#include "frame/fields/registration_checks.h"
#include "frame/routines/text_routines.h"
#include "registries/employers/port_operators.h"

#include <QRegularExpression>

namespace {

// Runs a write and commits it; any failure leaves nothing behind.
template <typename F> auto escrever(Connection& conexao, F&& f) {
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            conexao.commit();
        } else {
            auto r = f();
            conexao.commit();
            return r;
        }
    } catch (...) {
        conexao.rollback();
        throw;
    }
}

// The validator's view of a document: dots, slashes and hyphens do not count.
QString semseparadores(const QString& texto) {
    QString s = texto.trimmed();
    s.remove('.');
    s.remove('/');
    s.remove('-');
    return s;
}

bool cpfvalido(const QString& texto) {
    const QString s = semseparadores(texto);
    return s.isEmpty() || validarcpf(s);
}

bool pisvalido(const QString& texto) {
    const QString s = semseparadores(texto);
    return s.isEmpty() || validarpis(s);
}

QDate dataouvazia(const QString& texto) {
    // A date field bound without a test stores the empty date.
    const auto d = datadocampo(texto);
    return d && d->isValid() ? *d : QDate(1899, 12, 30);
}

} // namespace

QString sqllistaestabelecimentos() {
    return "select empreg, empcod, empcgc, empnom, empcgm "
           "from emp "
           "where empreg=:emp and ativo=1 and empafp=1 order by empnom ";
}

QString sqldadosdaempresa() {
    return "select e.*, l.descricao as nomeemplog, s.sinnom, c.cc0nom, p.cnanom, "
           "a.emppcc as emppccempregador, a.natjurid, n.descricao as natureza "
           "from emp e "
           "left join empreg a on (a.codigo=:emp) "
           "left join lograd l on (l.codigo=e.emplog) "
           "left join sin s on (s.sinemp=e.empcod and s.sincod=e.empsin) "
           "left join cc0 c on (c.cc0cod=e.emppcc) "
           "left join cna p on (p.cnacod=e.empcnf) "
           "left join nju n on (n.codigo=natjurid) "
           "where empreg=:emp and empcod=:cod ";
}

void abrirdadosdaempresa(Dataset& dados, int empregador, int estabelecimento) {
    if (dados.sql().text() != sqldadosdaempresa()) dados.setSql(sqldadosdaempresa());
    dados.setParam("emp", empregador);
    dados.setParam("cod", estabelecimento);
    dados.open();
}

QString numerodainscricao(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit() && c.unicode() < 128) digitos += c;
    return digitos.left(14);
}

QString inscricaoinicial(int tipoEmpregador, const QString& inscricaoEmpregador) {
    const QString n = numerodainscricao(inscricaoEmpregador);
    return tipoEmpregador == 0 ? n.left(8) : n;
}

std::optional<InscricaoEncontrada> localizarinscricao(Connection& conexao, const QString& numero) {
    Dataset q(conexao);
    q.setSql("select empreg, empcod "
             "from emp "
             "where empcgc=:nrinsc and ativo=:ativo ");
    q.setParam("nrinsc", numero.trimmed());
    q.setParam("ativo", 1);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return InscricaoEncontrada{int(q.field("empreg").asInteger()), int(q.field("empcod").asInteger())};
}

Money fapdoestabelecimento(const QString& texto) {
    return limitarfap(Money::parse(texto, true).value_or(Money::fromInt(1)));
}

QList<Recusa> verificarestabelecimento(const DadosEstabelecimento& d) {
    QList<Recusa> r;
    const QString numero = d.empcgc.trimmed();
    // Any establishment needs its number: the validator would let an empty one through.
    if (numero.isEmpty())
        r.append({"Informe o Nº de Cnpj ou Caepf ou Cno do Estabelecimento", CampoEstab::Inscricao});
    else if (d.emptip == InscricaoCno) {
        if (!validarcei(numero)) r.append({"Cei Incorreto", CampoEstab::Inscricao});
    } else if (d.emptip == InscricaoCnpj) {
        if (!validarcnpj(semseparadores(numero)))
            r.append({"Cnpj ou Caepf Incorreto", CampoEstab::Inscricao});
    } else if (!cpfvalido(numero)) {
        r.append({"Cnpj ou Caepf Incorreto", CampoEstab::Inscricao});
    }
    if (d.empnom.trimmed().isEmpty()) r.append({"Nome ou Razão Social é Obrigatório", CampoEstab::Nome});
    if (d.empcnf.trimmed().isEmpty()) r.append({"Cnae Preponderante é Obrigatório", CampoEstab::Cnae});
    if (d.emptip == InscricaoCaepf && d.tpcaepf == 0)
        r.append({"Informe o Tipo de CAEPF", CampoEstab::TipoCaepf});
    if (d.emptip == InscricaoCno && d.indsubstpatrobra == 0)
        r.append({"Informe o Tipo de Contribuíção Patronal de Obra", CampoEstab::ContribuicaoObra});
    return r;
}

int gravarestabelecimento(Connection& conexao, const DadosEstabelecimento& d) {
    return escrever(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update or insert into emp (empreg, empcod, empcgc, empnom, emptip, empcnf, emppat, empfap, "
                 "ratnrproc, fapnrproc, tpcaepf, indsubstpatrobra, regpt, contapr, contented, aprnrprocjud, "
                 "eenrinsc, contpcd, pcdnrprocjud, empnat, empics, ativo, empafp, empmes) "
                 "values (:empreg, case when :empcod=0 then gen_id (GEN_EMPCOD_ID, 1) else :empcod end, "
                 ":empcgc, :empnom, :emptip, :empcnf, :emppat, :empfap, :ratnrproc, :fapnrproc, :tpcaepf, "
                 ":indsubstpatrobra, :regpt, :contapr, :contented, :aprnrprocjud, :eenrinsc, :contpcd, "
                 ":pcdnrprocjud, :empnat, :empics, :ativo, :empafp, :empmes) "
                 "matching (empreg, empcod, empcgc) returning (empcod) ");
        q.setParam("empreg", d.empreg);
        q.setParam("empcod", d.empcod);
        q.setParam("empcgc", d.empcgc.trimmed());
        q.setParam("empnom", d.empnom.trimmed());
        q.setParam("emptip", d.emptip);
        q.setParam("empcnf", d.empcnf.trimmed());
        q.setParam("emppat", Money::fromInt(d.emppat));
        q.setParam("empfap", limitarfap(d.empfap));
        q.setParam("ratnrproc", d.ratnrproc);
        q.setParam("fapnrproc", d.fapnrproc);
        q.setParam("tpcaepf", d.tpcaepf);
        q.setParam("indsubstpatrobra", d.indsubstpatrobra);
        q.setParam("regpt", d.regpt);
        q.setParam("contapr", d.contapr);
        q.setParam("contented", d.contented);
        q.setParam("aprnrprocjud", d.aprnrprocjud);
        q.setParam("eenrinsc", d.eenrinsc);
        q.setParam("contpcd", d.contpcd);
        q.setParam("pcdnrprocjud", d.pcdnrprocjud);
        q.setParam("empnat", d.empnat);
        q.setParam("empics", d.empics);
        q.setParam("ativo", 1);
        q.setParam("empafp", 1);
        q.setParam("empmes", d.empmes);
        q.exec();
        return int(q.field("empcod").asInteger());
    });
}

void aplicarcodigogps(DadosCalculo& d) {
    if (d.empcpg.trimmed() == "2003") {
        d.empsim = 1;
        d.emppte = Money();
        d.emppat = Money();
        d.emppfp = Money();
        d.empvpa = Money();
    } else {
        d.empsim = 0;
    }
}

std::optional<QDate> datadocampo(const QString& texto) {
    if (limpardocumento(texto).trimmed().isEmpty()) return QDate();
    const QDate d = QDate::fromString(texto.trimmed(), "dd/MM/yyyy");
    if (!d.isValid()) return std::nullopt;
    return d;
}

QList<Recusa> verificarcalculo(const DadosCalculo& d, const QString& inscricao, int planocentro) {
    QList<Recusa> r;
    if (inscricao.trimmed().isEmpty())
        r.append({"Informe o Nº de Cnpj ou Caepf ou Cno do Estabelecimento", CampoEstab::Inscricao});
    // A date that does not exist would otherwise fail inside the statement.
    if (!datadocampo(d.empiat))
        r.append({"Data de Início das Atividades Incorreta", CampoEstab::InicioAtividades});
    if (!datadocampo(d.empdrj)) r.append({"Data de Registro Incorreta", CampoEstab::DataRegistro});
    if (d.empmun.trimmed().isEmpty())
        r.append({"Código do Municipio no Ibge é Obrigatório", CampoEstab::Municipio});
    if (planocentro < 1) r.append({"Centro de Custos Vinculado é Obrigatório", CampoEstab::Municipio});
    if (d.empsin < 1) r.append({"Sindicato Patronal é Obrigatório", CampoEstab::Sindicato});
    if (d.empcpg.trimmed().isEmpty()) r.append({"Código Gps é Obrigatório", CampoEstab::CodigoGps});
    if (d.empcfp.trimmed().isEmpty()) r.append({"Código Fpas é Obrigatório", CampoEstab::CodigoFpas});
    return r;
}

void gravarcalculo(Connection& conexao, int empregador, int estabelecimento, const DadosCalculo& d) {
    escrever(conexao, [&] {
        Dataset q(conexao);
        q.setSql(
            "update emp set empiat=:empiat, empdrj=:empdrj, empins=:empins, empddd=:empddd, empfon=:empfon, "
            "empddf=:empddf, empfax=:empfax, empqts=:empqts, empcpr=:empcpr, contab=:contab, empcep=:empcep, "
            "empend=:empend, empnum=:empnum, empbai=:empbai, empcpl=:empcpl, empmun=:empmun, empcid=:empcid, "
            "empest=:empest, empcdf=:empcdf, emprir=:emprir, empvtr=:empvtr, empcso=:empcso, "
            "empdcs=:empdcs, empbcs=:empbcs, empdht=:empdht, emppia=:emppia, empppe=:empppe, ftafer=:ftafer, "
            "emphmr=:emphmr, emparm=:emparm, emparh=:emparh, empaad=:empaad, empadq=:empadq, empdaq=:empdaq, "
            "empctt=:empctt, emplog=:emplog, empsin=:empsin, empvam=:empvam, fdevam=:fdevam, empvao=:empvao, "
            "fdevao=:fdevao, empceb=:empceb, empdcb=:empdcb, empccb=:empccb, empcam=:empcam, empdcm=:empdcm, "
            "empccm=:empccm, empalm=:empalm, empdre=:empdre, empdal=:empdal, empcrf=:empcrf, empafr=:empafr, "
            "empsim=:empsim, empmem=:empmem, empppo=:empppo, empcpg=:empcpg, empcfp=:empcfp, empcte=:empcte, "
            "emppte=:emppte, emppat=:emppat, emppfp=:emppfp, emppea=:emppea, emppif=:emppif, empvpa=:empvpa, "
            "empprp=:empprp, empsrp=:empsrp, emptip=:emptip, empnuf=:empest "
            "where empreg=:empreg and empcod=:empcod ");
        q.setParam("empiat", datadocampo(d.empiat).value_or(QDate()));
        q.setParam("empdrj", datadocampo(d.empdrj).value_or(QDate()));
        q.setParam("empins", d.empins);
        q.setParam("empddd", d.empddd);
        q.setParam("empfon", d.empfon);
        q.setParam("empddf", d.empddf);
        q.setParam("empfax", d.empfax);
        q.setParam("empqts", d.empqts.trimmed().toInt()); // empty stores 0
        q.setParam("empcpr", d.empcpr);
        q.setParam("contab", d.contab);
        q.setParam("empcep", d.empcep);
        q.setParam("empend", d.empend);
        q.setParam("empnum", d.empnum);
        q.setParam("empbai", d.empbai);
        q.setParam("empcpl", d.empcpl);
        q.setParam("empmun", d.empmun);
        q.setParam("empcid", d.empcid);
        q.setParam("empest", d.empest);
        q.setParam("empcdf", d.empcdf);
        q.setParam("emprir", d.emprir);
        q.setParam("empvtr", d.empvtr);
        q.setParam("empcso", d.empcso);
        q.setParam("empdcs", d.empdcs);
        q.setParam("empbcs", d.empbcs);
        q.setParam("empdht", d.empdht);
        q.setParam("emppia", d.emppia);
        q.setParam("empppe", d.empppe);
        q.setParam("ftafer", d.ftafer);
        q.setParam("emphmr", d.emphmr);
        q.setParam("emparm", d.emparm);
        q.setParam("emparh", d.emparh);
        q.setParam("empaad", d.empaad);
        q.setParam("empadq", d.empadq);
        q.setParam("empdaq", d.empdaq);
        q.setParam("empctt", d.empctt);
        q.setParam("emplog", d.emplog);
        q.setParam("empsin", d.empsin);
        q.setParam("empvam", d.empvam);
        q.setParam("fdevam", d.fdevam);
        q.setParam("empvao", d.empvao);
        q.setParam("fdevao", d.fdevao);
        q.setParam("empceb", d.empceb);
        q.setParam("empdcb", d.empdcb);
        q.setParam("empccb", d.empccb);
        q.setParam("empcam", d.empcam);
        q.setParam("empdcm", d.empdcm);
        q.setParam("empccm", d.empccm);
        q.setParam("empalm", d.empalm);
        q.setParam("empdre", d.empdre);
        q.setParam("empdal", d.empdal);
        q.setParam("empcrf", d.empcrf);
        q.setParam("empafr", d.empafr);
        q.setParam("empsim", d.empsim);
        q.setParam("empmem", d.empmem);
        q.setParam("empppo", d.empppo);
        q.setParam("empcpg", d.empcpg);
        q.setParam("empcfp", d.empcfp);
        q.setParam("empcte", d.empcte);
        q.setParam("emppte", d.emppte);
        q.setParam("emppat", d.emppat);
        q.setParam("emppfp", d.emppfp);
        q.setParam("emppea", d.emppea);
        q.setParam("emppif", d.emppif);
        q.setParam("empvpa", d.empvpa);
        q.setParam("empprp", d.empprp);
        q.setParam("empsrp", d.empsrp);
        q.setParam("emptip", d.emptip);
        q.setParam("empreg", empregador);
        q.setParam("empcod", estabelecimento);
        q.exec();
        // The life insurance has no place in the tab's statement but is read by the calculations.
        Dataset seguro(conexao);
        seguro.setSql("update emp set empsvg=:empsvg where empreg=:empreg and empcod=:empcod ");
        seguro.setParam("empsvg", d.empsvg);
        seguro.setParam("empreg", empregador);
        seguro.setParam("empcod", estabelecimento);
        seguro.exec();
    });
}

bool emailvalido(const QString& email) {
    const QString e = email.trimmed();
    if (e.isEmpty()) return true;
    static const QRegularExpression formato(
        R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,}$)");
    return formato.match(e).hasMatch();
}

QList<Recusa> avisosresponsavel(const DadosResponsavelEstab& d) {
    QList<Recusa> r;
    const auto nascimento = datadocampo(d.empndr);
    if (!nascimento || !nascimento->isValid() || *nascimento == QDate(1899, 12, 30))
        r.append({"Data de Nascimento do Responsável Obrigatória ou Incorreta",
                  CampoEstab::NascimentoResponsavel});
    if (!cpfvalido(d.emprcp)) r.append({"Cpf do Responsável é Incorreto", CampoEstab::CpfSefip});
    if (!cpfvalido(d.empcpa)) r.append({"Cpf do Responsável pela Rais é Incorreto", CampoEstab::CpfRais});
    if (!cpfvalido(d.empcrr))
        r.append({"Cpf do Responsável Junto a Receita Federal é Incorreto", CampoEstab::CpfReceita});
    if (!cpfvalido(d.cpfprop))
        r.append({"Cpf do Proprietário Junto a Receita Federal é Incorreto", CampoEstab::CpfProprietario});
    if (!pisvalido(d.emprpi)) r.append({"Pis do Responsável é Incorreto", CampoEstab::PisResponsavel});
    if (!emailvalido(d.empemr)) r.append({"Email Responsável é Incorreto", CampoEstab::EmailResponsavel});
    return r;
}

void gravardadosresponsavel(Connection& conexao, int empregador, int estabelecimento,
                            const DadosResponsavelEstab& d) {
    escrever(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update emp set "
                 "empras=:ras, empdra=:dra, empfra=:fra, emprcp=:rcp, empcra=:cra, empndr=:ndr, empere=:ere, "
                 "empnre=:nre, empbre=:bre, empcmr=:cmr, empcre=:cre, empufr=:ufr, empcer=:cer, empemr=:emr, "
                 "empctc=:ctc, emprsp=:rsp, empcpa=:cpa, empcrr=:crr, cpfprop=:cpfprop, emprpi=:rpi, "
                 "ddfeso=:ddf, faxeso=:fax, ddceso=:ddc, fceeso=:fce "
                 "where empreg=:cod and empcod=:emp ");
        q.setParam("ras", d.empras);
        q.setParam("dra", d.empdra);
        q.setParam("fra", d.empfra);
        q.setParam("rcp", d.emprcp);
        q.setParam("cra", d.empcra);
        q.setParam("ndr", dataouvazia(d.empndr));
        q.setParam("ere", d.empere);
        // An empty house number stores nothing rather than failing the save.
        bool numero = false;
        const int nre = d.empnre.trimmed().toInt(&numero);
        q.setParam("nre", numero ? QVariant(nre) : QVariant());
        q.setParam("bre", d.empbre);
        q.setParam("cmr", d.empcmr);
        q.setParam("cre", d.empcre.left(20));
        q.setParam("ufr", d.empufr);
        q.setParam("cer", d.empcer);
        q.setParam("emr", d.empemr.trimmed().toLower());
        q.setParam("ctc", d.empctc);
        q.setParam("rsp", d.emprsp);
        q.setParam("cpa", d.empcpa);
        q.setParam("crr", d.empcrr);
        q.setParam("cpfprop", d.cpfprop);
        q.setParam("rpi", d.emprpi);
        q.setParam("ddf", d.ddfeso);
        q.setParam("fax", d.faxeso);
        q.setParam("ddc", d.ddceso);
        q.setParam("fce", d.fceeso);
        q.setParam("cod", empregador);
        q.setParam("emp", estabelecimento);
        q.exec();
    });
}

bool extensaojpeg(const QString& arquivo) {
    const QString a = arquivo.trimmed().toUpper();
    return a.endsWith(".JPG") || a.endsWith(".JPEG");
}

bool conteudojpeg(const QByteArray& bytes) {
    return bytes.size() > 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

void gravarlogotipo(Connection& conexao, int estabelecimento, const QByteArray& imagem) {
    escrever(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update or insert into img (imgcod, imagem) values (:cod, :img) "
                 "matching (imgcod) ");
        q.setParam("cod", estabelecimento);
        q.setParam("img", QVariant(imagem));
        q.exec();
    });
}

void excluirestabelecimento(Connection& conexao, int empregador, int estabelecimento) {
    escrever(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update emp set ativo=:afp where empreg=:cod and empcod=:emp ");
        q.setParam("afp", 9);
        q.setParam("cod", empregador);
        q.setParam("emp", estabelecimento);
        q.exec();
    });
}

int primeiroestabelecimento(Connection& conexao, int empregador) {
    Dataset q(conexao);
    // Only an establishment in use may become current.
    q.setSql("select first 1 empcod from emp where empreg=:cod and ativo=1 and empafp=1 ");
    q.setParam("cod", empregador);
    q.open();
    return q.isEmpty() ? 0 : int(q.field("empcod").asInteger());
}
