-- Yearly amounts of the dependants in the employer's collective private health plan, per operator; several
-- rows may hold the same dependant, year and operator. oppseq is given by the database.
CREATE TABLE ppc (
  empcod  INTEGER NOT NULL,
  funcod  INTEGER NOT NULL,
  fdecod  INTEGER NOT NULL,
  oppano  INTEGER NOT NULL,
  oppcod  INTEGER NOT NULL,
  oppseq  INTEGER NOT NULL,
  oppnom  VARCHAR(100),
  oppval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_ppc PRIMARY KEY (empcod, funcod, fdecod, oppcod, oppano, oppseq)
);
