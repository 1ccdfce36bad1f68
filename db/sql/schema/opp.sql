-- Health-plan operators of an employer.
CREATE TABLE opp (
  empreg  INTEGER NOT NULL,
  oppcod  INTEGER NOT NULL,
  oppnom  VARCHAR(60),
  oppcgc  VARCHAR(14) DEFAULT '' NOT NULL,
  CONSTRAINT pk_opp PRIMARY KEY (empreg, oppcod)
);
