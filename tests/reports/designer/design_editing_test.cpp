// The editing of a design page: new bands and controls with their first settings, the ten alignments,
// the order front to back, the grid, and the clipboard's copies.
#include "reports/designer/design_editing.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;

class DesignEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        limparpaginas(design);
        selecao.clear();
        report = &criarpagina(design);
        band = &inserirbanda(*report, designclass::band);
        for (const QRectF& r : {QRectF(10, 5, 100, 20), QRectF(200, 12, 50, 10), QRectF(60, 30, 30, 8)}) {
            DesignControl& c = inserircontrole(*report, *band, designclass::label, r.topLeft());
            c.element.rect = r;
            selecao.append({band, c.name});
        }
    }
    QRectF r(int i) const { return controleselecionado(selecao[i])->element.rect; }

    ReportDesign design;
    DesignReport* report = nullptr;
    DesignBand* band = nullptr;
    QList<Selecionado> selecao;
};

TEST_F(DesignEditingTest, NewBandsAndControlsTakeTheirFirstSettingsAndFreeNames) {
    EXPECT_EQ(band->height, 45);
    EXPECT_EQ(band->name, "TRLBand1");
    EXPECT_EQ(inserirbanda(*report, designclass::band).name, "TRLBand2");
    band = &report->bands[0]; // the bands moved
    EXPECT_EQ(band->controls[0].element.text, "Legenda");
    EXPECT_EQ(band->controls[2].name, "TRLLabel3");
    DesignControl& angled = inserircontrole(*report, *band, designclass::angleLabel, QPointF(1, 2));
    EXPECT_EQ(angled.element.text, "Legenda em Ângulo");
    EXPECT_EQ(angled.element.rect.topLeft(), QPointF(1, 2));
    DesignControl& text = inserircontrole(*report, *band, designclass::dataText, QPointF(0, 0));
    EXPECT_TRUE(text.StrDataSource.isEmpty() && text.StrDataField.isEmpty() && text.StrDataFormula.isEmpty());
}

// The first selected control leads: left at 10, right at 110, top at 5, bottom at 25, centres at (60, 15).
TEST_F(DesignEditingTest, TheTenAlignmentsFollowTheFirstSelectedControlOrTheBand) {
    const struct {
        Alinhamento a;
        QList<QPointF> cantos; // top-left of the three controls afterwards
    } casos[] = {
        {Alinhamento::Esquerda, {{10, 5}, {10, 12}, {10, 30}}},
        {Alinhamento::Direita, {{10, 5}, {60, 12}, {80, 30}}},
        {Alinhamento::Topo, {{10, 5}, {200, 5}, {60, 5}}},
        {Alinhamento::Embaixo, {{10, 5}, {200, 15}, {60, 17}}},
        {Alinhamento::CentroNaHorizontal, {{10, 5}, {35, 12}, {45, 30}}},
        {Alinhamento::CentroNaVertical, {{10, 5}, {200, 10}, {60, 11}}},
        // The band is 45 high and, on A4 inside margins of 38, 794 - 76 = 718 wide.
        {Alinhamento::CentroDaJanelaNaVertical, {{10, 12.5}, {200, 17.5}, {60, 18.5}}},
        {Alinhamento::CentroDaJanelaNaHorizontal, {{309, 5}, {334, 12}, {344, 30}}},
        // From left 10 to right 250 the three widths leave 240 - 180 = 60: gaps of 30.
        {Alinhamento::IgualarEspacosNaHorizontal, {{10, 5}, {200, 12}, {140, 30}}},
        // From top 5 to bottom 38 the heights leave 33 - 38 = -5: gaps of -2.5.
        {Alinhamento::IgualarEspacosNaVertical, {{10, 5}, {200, 22.5}, {60, 30}}},
    };
    for (const auto& c : casos) {
        SetUp(); // each case from the same three controls
        alinhar(*report, selecao, c.a);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r(i).topLeft(), c.cantos[i]) << int(c.a) << " control " << i;
    }
}

TEST_F(DesignEditingTest, OrderGridDeleteAndTheClipboard) {
    trazerparafrente({selecao[0]});
    EXPECT_EQ(band->controls.back().name, selecao[0].nome);
    enviarparatras({selecao[2], selecao[1]});
    EXPECT_EQ(band->controls[0].name, selecao[1].nome); // their own order kept
    EXPECT_EQ(band->controls[1].name, selecao[2].nome);

    controleselecionado(selecao[1])->element.rect.moveTopLeft(QPointF(203, 13));
    alinharagrade({selecao[1]});
    EXPECT_EQ(r(1).topLeft(), QPointF(200, 16));

    DesignControl* first = controleselecionado(selecao[0]);
    first->StrDataSource = "LNK_FUNC";
    const QByteArray copia = copiarselecionados({selecao[0], selecao[2]});
    const QStringList colados = colar(*report, *band, copia);
    EXPECT_EQ(colados, QStringList({"TRLLabel4", "TRLLabel5"}));
    EXPECT_EQ(band->controls.size(), 5u);
    const DesignControl& colado = band->controls[3];
    EXPECT_EQ(colado.StrDataSource, "LNK_FUNC");
    EXPECT_EQ(colado.element.rect.topLeft(), QPointF(18, 13)); // a grid step off its original
    EXPECT_THROW(colar(*report, *band, QByteArray("TPF0 nada")), ReportFileError);

    excluirselecionados({selecao[0], {band, "TRLLabel5"}});
    EXPECT_EQ(band->controls.size(), 3u);
    EXPECT_EQ(controleselecionado(selecao[0]), nullptr);
}

} // namespace
