#include "controls/other/occurrences_courses.h"
#include "controls/other/occurrences_courses_forms.h"

#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/typed_fields.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>

namespace {
// Establishment 1: ANA (kind 0) and BIA (kind 7) are listed, CAIO (kind 2) and DORA (inactive) are not;
// occurrence type 4 "ATRASO", course 9 "NR-35" with its content.
class OccurrencesAndCourses : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        trabalhador(1, "ANA");
        trabalhador(2, "BIA");
        trabalhador(3, "CAIO");
        trabalhador(4, "DORA");
        db.exec("update fun set funtfu=7 where funcod=2");
        db.exec("update fun set funtfu=2 where funcod=3");
        db.exec("update fun set ativo=0 where funcod=4");
        db.exec("insert into oco (ocoemp, ococod, ocodsc) values (1, 4, 'ATRASO')");
        db.exec("insert into crs (crsemp, crscod, crsdsc, crsctd) values (1, 9, 'NR-35', 'TRABALHO EM ALTURA')");
    }
    void falharGravacao(const QString& tabela) {
        db.exec("create exception ex_teste_falha 'falha provocada'");
        db.exec("create trigger tg_teste_falha for " + tabela +
                " before insert or update as begin exception ex_teste_falha; end");
    }
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        QApplication::processEvents();
        return f;
    }
    Ocorrencia ocorrencia(int oco) const {
        Ocorrencia o;
        o.cod = 1;
        o.oco = oco;
        o.nom = "TEXTO DIGITADO";
        o.ini = QDate(2024, 8, 5);
        o.obs = "chegou às 10h";
        return o;
    }
};
} // namespace

// The workers of the controls: active employees, teachers and public servants, by name.
TEST_F(OccurrencesAndCourses, WorkersListed) {
    Dataset f(tdm.zco);
    abrirfuncionariosdoscontroles(f, 1);
    QStringList nomes;
    for (f.first(); !f.eof(); f.next())
        nomes << f.field("funnom").asString();
    EXPECT_EQ(nomes, (QStringList{"ANA", "BIA"}));
}

// No start date: refused, nothing written. With type 0 the description is empty; with a type it is the
// registry's at the time of saving; each new row gets its own number from the database; a change keeps it.
TEST_F(OccurrencesAndCourses, OccurrenceChecksAndWrites) {
    Ocorrencia semdata = ocorrencia(0);
    semdata.ini = QDate();
    EXPECT_EQ(messagesOf(verificarocorrencia(semdata)), QStringList{"Informe a Data da Ocorrência"});
    EXPECT_EQ(verificarocorrencia(semdata).first().field, "focini");

    Ocorrencia a = ocorrencia(0), b = ocorrencia(4);
    runWrite(tdm.zco, [&] { gravarocorrencia(tdm.zco, 1, a, ModoDoRegistro::Incluir); });
    runWrite(tdm.zco, [&] { gravarocorrencia(tdm.zco, 1, b, ModoDoRegistro::Incluir); });
    EXPECT_EQ(db.scalar("select list(coalesce(focnom, '-') || ':' || focobs || ':' || coalesce(focfin, 'null'), '|') "
                        "from (select * from foc order by fococo)")
                  .toStdString(),
              "-:CHEGOU ÀS 10H:null|ATRASO:CHEGOU ÀS 10H:null");
    EXPECT_EQ(db.scalar("select count(distinct focseq) from foc where focseq > 0"), "2");

    db.exec("update oco set ocodsc='ATRASO GRAVE' where ococod=4");
    Ocorrencia c = ocorrencia(4);
    c.seq = db.scalar("select focseq from foc where fococo=4").toInt();
    c.fin = QDate(2024, 8, 6);
    runWrite(tdm.zco, [&] { gravarocorrencia(tdm.zco, 1, c, ModoDoRegistro::Alterar); });
    EXPECT_EQ(db.scalar("select focnom || ':' || focfin from foc where fococo=4"), "ATRASO GRAVE:2024-08-06");
    EXPECT_EQ(db.scalar("select count(*) from foc"), "2");
    runWrite(tdm.zco, [&] { excluirocorrencia(tdm.zco, 1, 1, 4, c.seq); });
    EXPECT_EQ(db.scalar("select count(*) from foc"), "1");
}

// The course checks, in order, and the registry's description and content replacing the record's.
TEST_F(OccurrencesAndCourses, CourseChecks) {
    struct Caso {
        int crs;
        const char* ins;
        const char* mensagem;
        const char* campo;
    } casos[] = {{0, "SENAI", "Selecione o Curso Para Atualização", "fcudsc"},
                 {8, "SENAI", "O Curso Informado Não Foi Localizado", "fcudsc"},
                 {9, "   ", "Informe a Instituição do Curso", "fcuins"}};
    for (const Caso& c : casos) {
        Curso k;
        k.cod = 1;
        k.crs = c.crs;
        k.ins = c.ins;
        const Refusals r = verificarcurso(tdm.zco, 1, k);
        ASSERT_EQ(r.size(), 1) << c.mensagem;
        EXPECT_EQ(r[0].message, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r[0].field, c.campo);
    }
    Curso k;
    k.crs = 9;
    k.dsc = "OUTRO";
    k.ins = "  senai ";
    EXPECT_TRUE(verificarcurso(tdm.zco, 1, k).isEmpty());
    EXPECT_EQ(k.dsc, "NR-35");
    EXPECT_EQ(k.ctd, "TRABALHO EM ALTURA");
    EXPECT_EQ(k.ins, "SENAI");
}

// A course recorded in June 2018 and changed in July 2018 keeps June 2018.
TEST_F(OccurrencesAndCourses, ChangedCourseKeepsItsMonth) {
    Curso k;
    k.cod = 1;
    k.mac = QDate(2018, 6, 1);
    k.crs = 9;
    k.ins = "SENAI";
    k.cho = Money::fromInt(8);
    ASSERT_TRUE(verificarcurso(tdm.zco, 1, k).isEmpty());
    runWrite(tdm.zco, [&] { gravarcurso(tdm.zco, 1, k, ModoDoRegistro::Incluir); });
    EXPECT_EQ(db.scalar("select fcumac || ':' || fcucho || ':' || fcudsc || ':' || coalesce(fcudco, 'null') from fcu"),
              "2018-06-01:8.0000:NR-35:null");

    atual().competenciaatual = QDate(2018, 7, 1);
    auto f = abrir<Tfrelcrs>();
    ASSERT_TRUE(f->registros.isOpen());
    ASSERT_EQ(f->registros.recordCount(), 1);
    f->modo = ModoDoRegistro::Alterar;
    Tfcursos d;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.fcuins->text(), "SENAI");
    // "1.5" is no amount: refused with its caption, the row keeps its hours (it had gone out as 0).
    d.fcucho->setText("1.5");
    mensagens.clear();
    d.gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Carga"});
    EXPECT_EQ(db.scalar("select fcucho || ':' || fcuins from fcu"), "8.0000:SENAI");
    d.fcucho->setValor(Money::fromInt(8));
    d.fcuins->setText("SESI");
    d.fcudco->setData(QDate(2018, 7, 20));
    d.gravarClick();
    EXPECT_EQ(db.scalar("select fcumac || ':' || fcuins || ':' || fcudco from fcu"), "2018-06-01:SESI:2018-07-20");
    EXPECT_EQ(db.scalar("select count(*) from fcu"), "1");
    EXPECT_EQ(f->registros.field("fcuins").asString(), "SESI");
}

// The dialog: without a start date nothing is written; a new occurrence is added to the current worker
// and shown in the list; a failing write is rolled back and shown in the error window.
TEST_F(OccurrencesAndCourses, OccurrenceDialog) {
    auto f = abrir<Tfreloco>();
    ASSERT_EQ(f->funcionarios.recordCount(), 2);
    f->funcionarios.locate("funcod", {2});
    f->modo = ModoDoRegistro::Incluir;
    {
        Tfocorre d;
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), "   OCORRÊNCIAS FUNCIONAIS   (BIA)");
        d.fococo = 4;
        d.focobs->setText("MOTIVO");
        d.gravarClick();
        EXPECT_TRUE(mensagens.saw("Informe a Data da Ocorrência"));
        EXPECT_EQ(db.scalar("select count(*) from foc"), "0");
        d.focini->setData(QDate(2024, 8, 2));
        d.gravarClick();
    }
    EXPECT_EQ(db.scalar("select foccod || ':' || focnom || ':' || focini from foc"), "2:ATRASO:2024-08-02");
    EXPECT_EQ(f->registros.recordCount(), 1);

    falharGravacao("foc");
    Tfocorre d;
    d.show();
    QApplication::processEvents();
    d.focini->setData(QDate(2024, 8, 3));
    d.gravarClick();
    EXPECT_NE(erros(), "");
    EXPECT_EQ(db.scalar("select count(*) from foc"), "1");
}

// Deleting asks with No as the default; only Yes deletes.
TEST_F(OccurrencesAndCourses, DeleteAsks) {
    db.exec("insert into foc (focemp, foccod, focseq, fococo, focnom, focini) values (1, 1, 0, 4, 'ATRASO', '2024-08-01')");
    auto f = abrir<Tfreloco>();
    ASSERT_EQ(f->registros.recordCount(), 1);
    mensagens.answerNo();
    f->excluirClick();
    EXPECT_EQ(db.scalar("select count(*) from foc"), "1");
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_TRUE(mensagens.saw("Confirma Excluir a Ocorrência Selecionada?"));
    EXPECT_EQ(db.scalar("select count(*) from foc"), "0");
    EXPECT_EQ(f->registros.recordCount(), 0);
}

namespace {

// Opened at their own size, both forms show every column of both grids (the course's load and the
// occurrence's complement were cut).
TEST_F(OccurrencesAndCourses, GridsShowTheirColumns) {
    auto o = abrir<Tfreloco>();
    auto c = abrir<Tfrelcrs>();
    for (ControleDoTrabalhador* f : {static_cast<ControleDoTrabalhador*>(o.get()), static_cast<ControleDoTrabalhador*>(c.get())})
        for (DataGrid* g : {f->RxDBGrid1, f->RxDBGrid2})
            EXPECT_GE(g->viewport()->width(), g->horizontalHeader()->length())
                << f->objectName().toStdString() << " " << g->objectName().toStdString();
}

} // namespace
