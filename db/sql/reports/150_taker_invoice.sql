-- The derived figures of a service taker's invoice, computed from the row on every write, each to the
-- cent with halves away from zero: the fee on the value of the services, the sub-total, each retention
-- on the sub-total, and the net value (sub-total less the advance, plus both repasses, less the
-- retentions and the discounts of the payroll, plus the other credits, less the other debits).
SET TERM ^ ;

CREATE OR ALTER TRIGGER tr_dft_valores FOR dft ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  new.dftvtx = ROUND(new.dftval * new.dfttxa / 100, 2);
  new.dfttot = new.dftval + new.dftvtx;
  new.dftvin = ROUND(new.dfttot * new.dftpin / 100, 2);
  new.dftvir = ROUND(new.dfttot * new.dftpir / 100, 2);
  new.dftvis = ROUND(new.dfttot * new.dftpis / 100, 2);
  new.dftvco = ROUND(new.dfttot * new.dftpco / 100, 2);
  new.dftliq = new.dfttot - new.dftadt + new.dftrvt + new.dftrre
             - (new.dftvin + new.dftvir + new.dftvis + new.dftvco) - new.dftvvt - new.dftvre
             + new.dftout + new.dftcr2 + new.dftcr3 - new.dftdsc - new.dftde2 - new.dftde3;
END^

SET TERM ; ^
