-- What no law has is refused in the legal tables, whatever program or statement writes them: a rate
-- below 0 % or above 100 %, a negative band limit, deduction or monthly tax value, and a reduction of
-- the income tax whose upper limit lies below the limit up to which the tax is cancelled.

CREATE EXCEPTION ex_tabela_legal 'Valor inválido em tabela legal';

SET TERM ^ ;

CREATE OR ALTER TRIGGER tr_ins_regras FOR ins ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  IF (NEW.insper < 0 OR NEW.insper > 100) THEN
    EXCEPTION ex_tabela_legal 'A alíquota da faixa do INSS deve estar entre 0% e 100%.';
  IF (NEW.insval < 0) THEN
    EXCEPTION ex_tabela_legal 'O limite da faixa do INSS não pode ser negativo.';
END^

CREATE OR ALTER TRIGGER tr_irf_regras FOR irf ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  IF (NEW.irfper < 0 OR NEW.irfper > 100) THEN
    EXCEPTION ex_tabela_legal 'A alíquota da faixa do imposto de renda deve estar entre 0% e 100%.';
  IF (NEW.irfval < 0) THEN
    EXCEPTION ex_tabela_legal 'O limite da faixa do imposto de renda não pode ser negativo.';
  IF (NEW.irfded < 0) THEN
    EXCEPTION ex_tabela_legal 'A dedução da faixa do imposto de renda não pode ser negativa.';
END^

CREATE OR ALTER TRIGGER tr_irp_regras FOR irp ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  IF (NEW.irpper < 0 OR NEW.irpper > 100) THEN
    EXCEPTION ex_tabela_legal 'A alíquota da faixa do imposto de renda da PLR deve estar entre 0% e 100%.';
  IF (NEW.irpval < 0 OR NEW.irpded < 0) THEN
    EXCEPTION ex_tabela_legal 'O limite e a dedução da faixa do imposto de renda da PLR não podem ser negativos.';
END^

CREATE OR ALTER TRIGGER tr_ime_regras FOR ime ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
  IF (NEW.indmir < 0 OR NEW.indirf < 0 OR NEW.indvad < 0) THEN
    EXCEPTION ex_tabela_legal 'O mínimo de retenção e os descontos do imposto de renda não podem ser negativos.';
END^

CREATE OR ALTER TRIGGER tr_irr_regras FOR irr ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS
BEGIN
  IF (NEW.irrisn < 0 OR NEW.irrlim < 0 OR NEW.irrcon < 0 OR NEW.irrfat < 0) THEN
    EXCEPTION ex_tabela_legal 'Os valores da redução do imposto de renda não podem ser negativos.';
  IF (NEW.irrlim < NEW.irrisn) THEN
    EXCEPTION ex_tabela_legal 'O limite superior da redução do imposto de renda não pode ser menor que o limite de isenção.';
END^

SET TERM ; ^

-- A part of a competence's legal tables typed in its registry (table tabeladigitada), marked by the save
-- after it wrote the table: a mark another workstation made meanwhile is the same mark.
SET TERM ^ ;

CREATE OR ALTER PROCEDURE sp_marcartabeladigitada (tabela VARCHAR(10), competencia DATE)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM tabeladigitada WHERE tabela = :tabela AND competencia = :competencia)) THEN
    INSERT INTO tabeladigitada (tabela, competencia) VALUES (:tabela, :competencia);
  WHEN SQLCODE -803 DO
  BEGIN
  END
END^

SET TERM ; ^
