/*
 * Describes the basic data of a worker as a table of fields, each with its name, caption, kind
 * and, where it applies, size or choices, so that code can walk the table instead of naming each
 * field. The choices used by several fields come from small shared lists. Tables and lists are
 * built on first use and handed out by reference, and campodotrabalhador finds one entry of a
 * table by name.
 */
#include "registries/workers/worker_fields.h"

namespace listastrabalhador {
// The negative choice comes first, so "Não" is position 0 and "Sim" position 1; the other three
// lists do the same, except for simnaomaiusculo's capitals. A list field works by position, so
// swapping or inserting items would change what an existing number means.
const QStringList& naosim() {
    static const QStringList l{"Não", "Sim"};
    return l;
}
const QStringList& descontar() {
    // Built once, on the first call, and kept until the program ends, so the reference returned
    // stays valid for its callers.
    static const QStringList l{"Não Descontar", "Descontar"};
    return l;
}
const QStringList& creditar() {
    static const QStringList l{"Não Creditar", "Creditar"};
    return l;
}
// Holds the same order as naosim() in capitals, so a field can move between the two without its
// positions changing meaning; only the text shown differs.
const QStringList& simnaomaiusculo() {
    static const QStringList l{"NÃO", "SIM"};
    return l;
}
} // namespace listastrabalhador

namespace {
// Takes the field by value and returns the changed copy, so the one passed in is untouched. Only
// the caption is emptied: name, kind and size stay, and the field remains a full member of the
// table for code that walks it.
RecordField oculto(RecordField f) {
    f.caption.clear();
    return f;
}
} // namespace

const RecordFields& camposdadosbasicos() {
    using namespace listastrabalhador;
    // Being local to the function, the table is built on the first call, after which the lists it
    // asks for are sure to exist; a global table in another source file would depend on the order
    // of initialisation. Captions repeat ("Refeição", "Valor Fixo" and "Forma de Cálculo" each
    // name more than one field), so a field must be identified by its name. In the fixed lists the
    // order of the items counts too: for funpag, position 0 is "Mensalista" and 1 is "Horista", so
    // a new choice belongs at the end.
    static const RecordFields campos{
        textField("funnom", "Nome do Trabalhador", 50),
        textField("nmsoc", "Nome Social para travesti ou transexual", 50),
        dateField("funadm", "Admissão/Inicio"),
        textField("funcpf", "Nº do Cpf", 11, "1"),
        textField("funpis", "Nis (Pis-Pasep-Nit)", 11, "1"),
        textField("funmat", "Matricula", 10),
        lookupField("lotacao", "Lotação", 30),
        shownField("nomelotacao", "Lotação Tributária"),
        lookupField("cateso", "Categoria", 3),
        shownField("descricaocateg", "Descrição da Categoria"),
        listField("funpag", "Tipo de Pagamento", {"Mensalista", "Horista"}),
        lookupField("nfaixa", "Tabela de Salários", 40),
        textField("nnivel", "Nível", 30).locked(),
        amountField("funsal", "Salário"),
        lookupField("funcbo", "Cbo - (Cargo Exercido)", 6),
        textField("funcao", "Cargo", 30).locked(),
        lookupField("nturno", "Turno de Trabalho", 40),
        lookupField("centro", "Centro de Custos", 60),
        lookupField("sindic", "Sindicato ", 40),
        listField("funcsi", "Contribuição Sindical na Admissão",
                  {"Não Descontar", "Descontar 1 Dia no Mês Subsequente"}),
        listField("funadt", "Adiant. Quinzenal", naosim()),
        amountField("funpaq", "Pctl"),
        amountField("funvaq", "Valor Fixo"),
        listField("funapq", "Adicionar Periculosidade", naosim()),
        listField("funalm", "Refeição", descontar()),
        amountField("funval", "Valor Fixo").named("funval"),
        listField("funceb", "Cesta Básica", descontar()),
        listField("funcam", "Café da Manha", descontar()),
        listField("funrcr", "Refeição", creditar()),
        listField("funcbc", "Cesta Básica", creditar()),
        listField("funcmc", "Café da Manha", creditar()),
        listField("funvat", "Vale Transporte", naosim()),
        integerField("funqvt", "Quantidade Diária (linha)", 3),
        listField("funnot", "Adic. Noturno", naosim()),
        listField("funbno", "Forma de Cálculo", {"Mês Cheio", "Verbas Informadas"}),
        amountField("funper", "% Adicional Periculosidade"),
        amountField("funpin", "% Adicional Insalubridade"),
        listField("funmob", "Forma de Cálculo", {"Salário Mínimo", "Salário Mensal", "Mínimo da Categoria"}),
        listField("funhat", "Hora Atividade", naosim()),
        listField("funsvg", "Seguro de Vida", descontar()),
        amountField("funvsv", "Valor Fixo"),
        listField("fundms", "Mensalidade Sindical", descontar()),
        listField("funanu", "Anuênio", naosim()),
        listField("funbie", "Biênio", naosim()),
        listField("funtri", "Triênio", naosim()),
        listField("funqui", "Quinquênio", naosim()),
        dateField("funipq", "Inicio Contagem"),
        amountField("funpva", "%Verba 68"),
        listField("funnps", "Piso da Categoria", {"Piso 1", "Piso 2", "Piso 3", "Piso 4"}),
        integerField("funrel", "Nº Relógio", 3),
        integerField("funcrt", "Nº Cartão", 10),
        listField("funcpo", "Etiqueta Cartão Ponto", naosim()),
        textField("functp", "Nº da Ctps", 8, "1"),
        textField("funser", "Série", 5),
        textField("funufc", "UF", 2),
        dateField("fundec", "Emissao Ctps"),
        dateField("funnct", "Nascimento"),
        listField("funsex", "Sexo", {"Masculino", "Feminino"}),
        listField("funciv", "Estado Cívil",
                  {"Solteiro", "Casado", "Divorciado", "Separado Judicialmente", "Viúvo", "União Estável",
                   "Casado (Comunhão Total)", "Casado (Separação)", "Casado (Comunhão Parcial)", "Outros"}),
        listField("funcor", "Raça/Cor", {"Branca", "Preta", "Parda", "Amarela", "Indigena", "Não Informado"}),
        listField("funesc", "Escolaridade",
                  {"Analfabeto", "5º Ano Incompleto", "5º Ano Completo", "6º ao 9º Ano Incompleto",
                   "Ensino Fundamental Completo", "Ensino Médio Incompleto", "Ensino Médio Completo",
                   "Educação Superior Incompleto", "Educação Superior Completo", "Pós Graduação Completa",
                   "Mestrado Completo", "Doutorado Completo"}),
        checkField("fundefnao", "Nao").notStored(),
        checkField("fundeff", "Deficiencia Fisica"),
        checkField("fundefv", "Deficiencia Visual"),
        checkField("fundefa", "Deficiencia Auditiva"),
        checkField("fundefm", "Deficiencia Mental"),
        checkField("fundefi", "Deficiencia Intelectual"),
        checkField("fundefr", "Reabilitado ou Readaptado"),
        listField("infocota", "Cota Deficiência", naosim()),
        integerField("funex1", "1º Período Experiência", 3),
        integerField("funex2", "2º Período Experiência", 3),
        listField("funccc", "Créditar", naosim()),
        lookupField("nbanco", "Banco", 40),
        textField("funnbc", "Nº Banco", 5).locked(),
        textField("funcag", "Agência", 5),
        textField("nagenc", "Nome da Agência", 40).locked(),
        textField("funcco", "C/Corrente", 20),
        textField("funcef", "Tipo ou Razão C/C", 5),
        textField("funsic", "Nº Cartão Transporte", 13),
        textField("funhco", "Nº Coren", 20),
        listField("aprgravida", "Vínculo Aprendiz Grávida", simnaomaiusculo()),
        listField("trabparcial", "Trab. Parcial", simnaomaiusculo()),
        listField("teletrabalho", "Teletrabalho", simnaomaiusculo()),
        listField("trabintermit", "Trabalho Intermitente", simnaomaiusculo()),
        lookupField("nrrecinfprelim", "Nº Recibo de Envio Registro Preliminar", 40),
        // Codes beside their names, filled by the look-ups; and switches written back as loaded.
        oculto(integerField("funniv", "", 10)),
        oculto(integerField("funtab", "", 10)),
        oculto(integerField("funcar", "", 10)),
        oculto(integerField("funtur", "", 10)),
        oculto(integerField("funpcc", "", 10)),
        oculto(textField("functa", "", 30)),
        oculto(integerField("tomtip", "", 10)),
        oculto(integerField("funsin", "", 10)),
        oculto(integerField("funbco", "", 10)),
        oculto(integerField("funfgd", "", 1)),
        oculto(integerField("funalv", "", 1)),
        oculto(integerField("funame", "", 1)),
        oculto(integerField("funaod", "", 1)),
        oculto(amountField("funvam", "")),
        oculto(amountField("funvao", "")),
    };
    // Every caller shares this one constant table. Pointers to its entries stay valid, which is
    // what makes the result of campodotrabalhador lasting when it searches here.
    return campos;
}

// Walks the table in order and gives the first entry whose widgetName() equals the name, ignoring
// case, so "FUNADM" finds funadm. The pointer leads into the table passed in, not to a copy: that
// table must outlive it, and a temporary one would leave it dangling.
const RecordField* campodotrabalhador(const RecordFields& campos, const QString& coluna) {
    for (const RecordField& f : campos)
        if (f.widgetName().compare(coluna, Qt::CaseInsensitive) == 0) return &f;
    // An unknown name is an ordinary result, not an error, so the caller has to test for null
    // before using the field.
    return nullptr;
}
