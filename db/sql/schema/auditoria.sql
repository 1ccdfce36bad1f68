-- The data changes recorded by the database's triggers. The key is the order the lines were written in,
-- for the trail's reading by day; the sequence closes it: every trigger's line of the same second would
-- otherwise be one more duplicate of the same (dia, hora), and a duplicate costs an insert about twice what
-- a distinct key does. The key is the table's one index: a second one, of the sequence alone, served no
-- query and cost each line of the trail a fourth more.
CREATE TABLE auditoria (
  seq      BIGINT NOT NULL,
  dia      DATE DEFAULT CURRENT_DATE NOT NULL,
  hora     TIME DEFAULT CURRENT_TIME NOT NULL,
  usuario  VARCHAR(20),
  objeto   VARCHAR(31),
  chave1   VARCHAR(30),
  chave2   VARCHAR(30),
  campo    VARCHAR(31),
  acao     VARCHAR(10),
  antigo   VARCHAR(200),
  novo     VARCHAR(200),
  CONSTRAINT pk_auditoria PRIMARY KEY (dia, hora, seq)
);
