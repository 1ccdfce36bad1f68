-- The parts of a competence's legal tables typed in their registries (tabela: "ins" the INSS bands,
-- "irf" the income-tax bands, "irr" the income-tax reduction, "indsal" the minimum wage, "indsf" the
-- family-allowance limits and quotas, "indirf" the dependant deduction and simplified discount): the load
-- of the public lists leaves them as typed.
CREATE TABLE tabeladigitada (
  tabela       VARCHAR(10) NOT NULL,
  competencia  DATE NOT NULL,
  CONSTRAINT pk_tabeladigitada PRIMARY KEY (tabela, competencia)
);
