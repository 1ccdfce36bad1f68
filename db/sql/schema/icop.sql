-- The port operators of a month to which the substitution of the complementary information applies: the
-- employer's tax lotation of kind "08" and its inscription. ativo 1 live, 9 deleted.
CREATE TABLE icop (
  empreg           INTEGER NOT NULL,
  meseano          DATE NOT NULL,
  perapur          DATE,
  codlotacao       VARCHAR(30) NOT NULL,
  cnpjopportuario  VARCHAR(14),
  ativo            SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX ix_icop_mes ON icop (empreg, meseano, codlotacao);
