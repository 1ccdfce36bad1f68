-- The rules of the calculation sequence's items: which procedure calculates an item code of the
-- employer's sequence (scm), in which calculation kinds and for which workers. CALCULARSEQUENCIA
-- (calc/159_dispatch.sql) walks the sequence through this table for the monthly calculation and for
-- the termination alike; the rows are filled by data/050_calculation_dispatch.sql.
--
-- A line names the item codes regini to regfim; a code that no line names follows the line whose
-- range is empty (regini and regfim null). Every line of the code whose conditions hold runs:
--   regesp  the calculation kinds (esp: 1 monthly, 2 advance, 3 vacation, 4 termination, 5 and 6 the
--           13th salary, 7 complementary termination) in which the line runs, as '1,5,6';
--   regtfu  the worker kinds (funtfu) it runs for, as '0,3,7' ('' any kind);
--   regntf  the worker kinds it does not run for ('' none);
--   regmar  a worker field that must be set: 'FUNANU', 'FUNBIE', 'FUNTRI', 'FUNQUI', 'FUNHAT' equal to 1,
--           'FUNPVA' above zero ('' none);
--   regpro  the procedure that calculates the item ('' when the code is named only so that nothing
--           runs); it takes (emp, cod, mac, esp, grava) and then the arguments of regarg;
--   regarg  those further arguments, values of the walk joined by ', ', '+' or '-': :item,
--           :diastrabalhados, :diasdeferias, :diasafastado, :afastamentodomes, :diasmaternidade,
--           :ultimodiatrabalhado.

CREATE TABLE scmregra (
  regord INTEGER NOT NULL,
  regini INTEGER,
  regfim INTEGER,
  regesp VARCHAR(20) NOT NULL,
  regtfu VARCHAR(20) DEFAULT '' NOT NULL,
  regntf VARCHAR(20) DEFAULT '' NOT NULL,
  regmar VARCHAR(6) DEFAULT '' NOT NULL,
  regpro VARCHAR(63) DEFAULT '' NOT NULL,
  regarg VARCHAR(200) DEFAULT '' NOT NULL,
  CONSTRAINT pk_scmregra PRIMARY KEY (regord),
  CONSTRAINT ck_scmregra_faixa CHECK ((regini IS NULL AND regfim IS NULL) OR regini <= regfim),
  CONSTRAINT ck_scmregra_esp CHECK (regesp SIMILAR TO '[1-7](,[1-7])*'),
  CONSTRAINT ck_scmregra_tfu CHECK (regtfu SIMILAR TO '([0-9]+(,[0-9]+)*)?'),
  CONSTRAINT ck_scmregra_ntf CHECK (regntf SIMILAR TO '([0-9]+(,[0-9]+)*)?'),
  CONSTRAINT ck_scmregra_mar CHECK (regmar IN ('', 'FUNANU', 'FUNBIE', 'FUNTRI', 'FUNQUI', 'FUNHAT', 'FUNPVA')),
  CONSTRAINT ck_scmregra_pro CHECK (regpro SIMILAR TO '([A-Za-z][A-Za-z0-9_]*)?'),
  CONSTRAINT ck_scmregra_arg CHECK (regarg SIMILAR TO '(:[a-z]+((, | [-+] ):[a-z]+)*)?')
);
