-- The workers of a cost-centre account for the report of workers by centre, into the connection's own
-- rows of fungtt and back: one row per person (CPF) and account, the salaries of the person's
-- registrations added and, into totsal, their month's earnings (item 9003 of the monthly payroll).
-- empresa 0 takes every establishment; fun_tfu 9 every kind of worker; fun_con 0 leaves out the
-- workers whose condition is 90 or above. Every value is a parameter: an account or name with a quote
-- lists like any other.
SET TERM ^ ;

CREATE OR ALTER PROCEDURE sp_funcionariosporcentro (empresa INTEGER, fun_adm DATE, fun_tfu INTEGER,
                                                    fun_con INTEGER, fun_cta VARCHAR(30), meseano DATE)
RETURNS (funemp INTEGER, funcod INTEGER, funnom VARCHAR(50), funsal NUMERIC(18,4), funadm DATE,
         funcao VARCHAR(40), ncausa VARCHAR(40), funmat VARCHAR(10), emppcc VARCHAR(30), functa VARCHAR(30),
         funpis VARCHAR(11), funcpf VARCHAR(11), totsal NUMERIC(18,4), resafa DATE)
AS
DECLARE funcon INTEGER;
DECLARE salanterior NUMERIC(18,4);
DECLARE totanterior NUMERIC(18,4);
DECLARE vencimentos NUMERIC(18,4);
BEGIN
  DELETE FROM fungtt;
  FOR SELECT f.funemp, f.funcod, f.funnom, f.funsal, f.funadm, f.funcao, f.funcon, f.funmat, f.functa,
             f.resafa, f.funcpf, f.funpis
      FROM fun f
      WHERE ((:empresa > 0 AND f.funemp = :empresa) OR (:empresa <= 0 AND f.funemp > :empresa))
        AND f.ativo = 1 AND f.funadm <= :fun_adm
        AND (:fun_tfu >= 9 OR f.funtfu = :fun_tfu)
        AND (:fun_con <> 0 OR f.funcon <= 89)
        AND f.functa STARTING WITH :fun_cta
      ORDER BY f.funnom
      INTO :funemp, :funcod, :funnom, :funsal, :funadm, :funcao, :funcon, :funmat, :functa, :resafa, :funcpf,
           :funpis
  DO
  BEGIN
    -- A condition outside the list reads empty, never the previous worker's text.
    ncausa = CASE funcon
               WHEN 0 THEN 'ATIVO'
               WHEN 1 THEN 'AFASTADO (DI)'
               WHEN 2 THEN 'AFASTADO (AT)'
               WHEN 3 THEN 'AFASTADO (SM)'
               WHEN 4 THEN 'AFASTADA (AM)'
               WHEN 5 THEN 'AFASTADO (AD)'
               WHEN 6 THEN 'AFASTADO (SD)'
               WHEN 8 THEN 'TRANSF (S)'
               WHEN 9 THEN 'TRANSF (E)'
               WHEN 81 THEN 'AVISO PREVIO'
               WHEN 82 THEN 'DESLIGAMENTO'
               WHEN 83 THEN 'DESLIGAMENTO'
               WHEN 90 THEN 'TRANSFERIDO'
               WHEN 95 THEN 'RESC COMPL'
               WHEN 99 THEN 'DESLIGADO'
               ELSE '' END;
    salanterior = 0;
    totanterior = 0;
    SELECT g.funsal, g.totsal FROM fungtt g WHERE g.funcpf = :funcpf AND g.functa = :functa
      INTO :salanterior, :totanterior;
    vencimentos = COALESCE((SELECT SUM(c.calval) FROM cal c
                            WHERE c.calemp = :funemp AND c.calcod = :funcod AND c.calmac = :meseano
                              AND c.calpro = 9003 AND c.calesp = 1), 0);
    UPDATE OR INSERT INTO fungtt (funemp, funcod, funnom, funsal, funadm, funcao, ncausa, funmat, emppcc, functa,
                                  funpis, funcpf, totsal, resafa)
      VALUES (:funemp, :funcod, :funnom, :funsal + COALESCE(:salanterior, 0), :funadm, :funcao, :ncausa, :funmat,
              NULL, :functa, :funpis, :funcpf, COALESCE(:totanterior, 0) + :vencimentos, :resafa)
      MATCHING (funcpf, functa);
  END
  FOR SELECT g.funemp, g.funcod, g.funnom, g.funsal, g.funadm, g.funcao, g.ncausa, g.funmat, g.emppcc, g.functa,
             g.funpis, g.funcpf, g.totsal, g.resafa
      FROM fungtt g ORDER BY g.funnom
      INTO :funemp, :funcod, :funnom, :funsal, :funadm, :funcao, :ncausa, :funmat, :emppcc, :functa, :funpis,
           :funcpf, :totsal, :resafa
  DO
    SUSPEND;
END^

SET TERM ; ^
